// The player's language: a first start takes it from the system's preferred locales and stores
// it; later starts keep the stored one.
#include "engine/platform/help_overlay.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

// Lets a test choose the locales the system reports.
class LocaleServices : public TestServices {
 public:
  std::vector<std::string> locales;
  std::vector<std::string> PreferredLocales() const override { return locales; }
};

class StartLanguageTest : public GameTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because root and the context are used right after it. The
    // replacement services keep the same folder.
    GameTest::SetUp();
    localeServices.folder = root.string();
    ctx().SetServices(&localeServices);
  }
  LocaleServices localeServices;
};

TEST_F(StartLanguageTest, AFirstStartFollowsTheSystemsFirstSpokenLocale) {
  // The first locale the game can use wins: de-DE is passed over for tr_TR, while en-GB ends the
  // search before tr-TR. Hyphen, underscore, bare code and capitals are all accepted. An empty
  // list gives English, and so does one where no locale matches, such as fr and ja.
  const struct {
    std::vector<std::string> locales;
    int want;
  } cases[] = {{{}, Strings::English},
               {{"tr-TR"}, Strings::Turkish},
               {{"tr"}, Strings::Turkish},
               {{"de-DE", "tr_TR"}, Strings::Turkish},
               {{"en-GB", "tr-TR"}, Strings::English},
               {{"fr", "ja"}, Strings::English},
               {{"TR"}, Strings::Turkish}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locales.empty() ? std::string("none") : c.locales[0]);
    store.DeleteAll();
    // Clears the language held in memory, as wiping the store alone could leave the previous
    // case's choice in force.
    Strings::In(ctx()).Reset();
    Strings::In(ctx()).StartLanguage(c.locales);
    EXPECT_EQ(Strings::In(ctx()).curLang(), c.want);
    EXPECT_EQ(store.GetInt("lang"), c.want) << "stored through SetLanguage";
  }
}

TEST_F(StartLanguageTest, TheGameManagerStartsInTheStoredLanguageOnLaterStarts) {
  // Set before MakeManager, which picks the language during its start.
  localeServices.locales = {"tr-TR"};
  GameManager* gm = MakeManager();
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(Strings::In(ctx()).curLang(), Strings::Turkish);
  EXPECT_EQ(store.GetInt("lang"), Strings::Turkish);
  EXPECT_EQ(Strings::In(ctx()).Get("level_title").value_or(""), "Seviye {0}");
  EXPECT_EQ(HelpWord(ctx(), "help_title", "Desktop controls"), "Masaüstü kontrolleri") << "the desktop help too";

  // The player chose English in the settings; the system still prefers Turkish.
  gm->SetLanguage(Strings::English);
  Restart();
  // Strings and the instance handle are cleared along with the restart, so English can come back
  // just from the store. Taking the locale again would give Turkish.
  Strings::In(ctx()).Reset();
  GameManager::instance(ctx()) = {};
  ASSERT_NE(MakeManager(), nullptr);
  EXPECT_EQ(Strings::In(ctx()).curLang(), Strings::English);
  EXPECT_EQ(Strings::In(ctx()).Get("level_title").value_or(""), "Level {0}");
}

TEST_F(StartLanguageTest, AStoredLanguageWithoutALevelListIsChosenAgain) {
  // No language has the number 99, so the stored value is dropped, the locale decides, and the new
  // choice is written over it.
  store.SetInt("lang", 99);
  localeServices.locales = {"tr"};
  Strings::In(ctx()).StartLanguage(localeServices.locales);
  EXPECT_EQ(Strings::In(ctx()).curLang(), Strings::Turkish);
  EXPECT_EQ(store.GetInt("lang"), Strings::Turkish);
  // Spanish is a valid stored choice, so it stays even though the locale passed in is Turkish.
  store.SetInt("lang", Strings::Spanish);
  Strings::In(ctx()).Reset();
  Strings::In(ctx()).StartLanguage({"tr"});
  EXPECT_EQ(Strings::In(ctx()).curLang(), Strings::Spanish) << "a language the game has a list for is kept";
}

}  // namespace
}  // namespace qx::test
