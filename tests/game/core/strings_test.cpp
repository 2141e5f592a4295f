/*
 * Checks how level texts are looked up, filled in and formatted. SetUp writes an English table and
 * a smaller Turkish one under the fixture's root, and the tests then read Strings through the
 * game's context or let a component write into a Text during one frame. Labels, level number and
 * language all hang on the same context, so a test sets the level before it builds the label. The
 * Format test needs no game and runs without the fixture.
 */
#include "game/core/strings.h"

#include "engine/ui/text.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

class StringsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    fs::create_directories(root / "strings");
    std::ofstream(root / "strings" / "strings_en.json")
        << R"({"level_title": "Level {0}", "question_1": "Q one", "question_10": "Q ten", "hint_5": "H five",
              "endText_5": "E five", "greeting": "Hello"})";
    std::ofstream(root / "strings" / "strings_tr.json") << R"({"level_title": "Bölüm {0}", "greeting": "Merhaba"})";
  }
  /// A text with `authored`, filled by a component of type T on its first frame.
  template <class T>
  Text* Filled(const std::function<void(T&)>& configure = {}) {
    // Text, component and configured fields are all in place before Awaken, so the component's
    // first frame already sees them. Without the frame the label would still read "authored".
    Object* o = engine->SceneRoot().CreateChildDetached("label");
    auto* text = o->AddComponent<Text>();
    text->text = "authored";
    auto* c = o->AddComponent<T>();
    if (configure) configure(*c);
    engine->Awaken(*o);
    Frames(1);
    return text;
  }
};

TEST_F(StringsTest, LocalizeMeFillsItsTextOnceFromTheLevelNumber) {
  struct Case {
    const char* name;
    int currentLevel;
    ItemType type;
    const char* key;
    const char* want;
  };
  // The level index counts from 0 and the number in a text or key is index + 1: index 9 shows
  // "Level 10", index 4 looks up "hint_5", and -1 on the start screen gives "Level 0".
  const Case cases[] = {
      {"question of level index 0", 0, ItemType::question, "", "Q one"},
      {"title of level index 9", 9, ItemType::title, "", "Level 10"},
      {"hint of level index 4", 4, ItemType::hint, "", "H five"},
      {"end text of level index 4", 4, ItemType::endText, "", "E five"},
      {"custom with level ignores the table", 4, ItemType::customWithLevel, "{0}/80", "5/80"},
      {"custom key", 2, ItemType::custom, "greeting", "Hello"},
      {"missing key keeps the authored text", 2, ItemType::custom, "nothing", "authored"},
      {"empty custom key keeps the authored text", 2, ItemType::custom, "", "authored"},
      {"title on the start screen", -1, ItemType::title, "", "Level 0"},
  };
  GameManager* gm = MakeManager([](GameManager& m) { m.maxLevel = 78; });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One manager serves all cases, so the level is set anew before each fresh label is filled.
    gm->currentLevel = c.currentLevel;
    Text* t = Filled<LocalizeMe>([&](LocalizeMe& m) {
      m.itemType = c.type;
      m.customKey = c.key;
    });
    EXPECT_EQ(t->text, c.want);
  }
}

TEST_F(StringsTest, TitleAutoRenameWritesAnUntranslatedLevelNumber) {
  GameManager* gm = MakeManager();
  EXPECT_EQ(Filled<TitleAutoRename>()->text, "LEVEL 0");
  gm->currentLevel = 0;
  // The table's own title is "Level {0}"; the capitals show that this component does not read it.
  EXPECT_EQ(Filled<TitleAutoRename>()->text, "LEVEL 1");
}

TEST_F(StringsTest, TheLanguageStartsEnglishAndSetLanguageStoresAndLoadsIt) {
  EXPECT_EQ(Strings::In(ctx()).curLang(), Strings::English);
  EXPECT_EQ(Strings::In(ctx()).cur().at("greeting"), "Hello");
  // Reading the default language stores nothing; the key appears once SetLanguage is called.
  EXPECT_FALSE(store.HasKey("lang"));
  Strings::In(ctx()).SetLanguage(Strings::Turkish);
  EXPECT_EQ(Strings::In(ctx()).curLang(), Strings::Turkish);
  EXPECT_EQ(store.GetInt("lang"), 37);
  EXPECT_EQ(Strings::In(ctx()).cur().at("greeting"), "Merhaba");
  Strings::In(ctx()).SetLanguage(Strings::Spanish);
  // SetUp writes no Spanish table, so the greeting comes from the English one.
  EXPECT_EQ(Strings::In(ctx()).cur().at("greeting"), "Hello");
}

TEST_F(StringsTest, AMissingTableIsRetriedOnTheNextRead) {
  fs::remove(root / "strings" / "strings_en.json");
  EXPECT_TRUE(Strings::In(ctx()).cur().empty());
  // The empty result above must not be cached, or this new file would go unseen.
  std::ofstream(root / "strings" / "strings_en.json") << R"({"greeting": "Hi again"})";
  EXPECT_EQ(Strings::In(ctx()).cur().at("greeting"), "Hi again");
}

TEST(StringsFormat, BracesFollowTheCompositeFormat) {
  EXPECT_EQ(Strings::Format("Level {0}", 7), "Level 7");
  // Doubled braces come out as single literal ones, so "{{0}}" gives "{0}" while the plain {0}
  // takes the 3.
  EXPECT_EQ(Strings::Format("{{0}} is {0}", 3), "{0} is 3");
  EXPECT_EQ(Strings::Format("{0}/{0}", 12), "12/12");
  EXPECT_EQ(Strings::Format("no number", 1), "no number");
}

}  // namespace
}  // namespace qx::test
