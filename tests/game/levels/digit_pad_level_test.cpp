/*
 * Plays four levels that share a ten-key number pad, typing digits into a text field and checking
 * the entry with OK. Helper functions write the pad's objects and the level's JSON, the fixture
 * loads them as one scene, and Type then presses one key per digit. Level1 differs from the rest
 * by using plain icons from its own scene as markers, so Right and Wrong look for both kinds. A
 * scene must be loaded before anything is typed, and each table row loads a new one so that the
 * entry starts empty.
 */
#include "game/levels/digit_pad_level.h"

#include "game/core/marker_motion.h"
#include "tests/game/levels/level_scene_fixture.h"

namespace qx::test {
namespace {

// Each key's object name carries its digit in brackets, which is how Type finds it and how the
// level's key list refers to it. The result is a bare list without enclosing brackets, so more
// objects can be appended.
std::string PadObjects() {
  std::string s = R"({"name": "inputField", "size": [400, 100], "text": {"text": ""}})";
  for (int i = 0; i < 10; ++i)
    s += R"(, {"name": "numpadButtons[)" + std::to_string(i) + R"(]", "image": {"sprite": "white"}, "button": {}})";
  s += R"(, {"name": "clearButton", "image": {"sprite": "white"}, "button": {}})";
  s += R"(, {"name": "okButton", "image": {"sprite": "white"}, "button": {}})";
  return s;
}

// Keys are listed from 0 to 9, so a key's place in the list equals its digit. The extra text goes
// in before the closing brace and must start with a comma.
std::string PadLevel(const std::string& type, const std::string& extra = "") {
  std::string keys;
  for (int i = 0; i < 10; ++i) keys += std::string(i ? ", " : "") + "\"numpadButtons[" + std::to_string(i) + "]\"";
  std::string markers = type == "Level1" ? R"("correctIconPrefab": "correctIcon", "wrongIconPrefab": "wrongIcon")"
                                         : R"("correctIconPrefab": "CorrectMarker", "wrongIconPrefab": "WrongMarker")";
  return R"({"type": ")" + type +
         R"(", "inputField": "inputField", "clearButton": "clearButton", "okButton": "okButton", "numpadButtons": [)" +
         keys + "], " + markers + extra + "}";
}

// Both icons are inactive templates at the top of the scene. The live copies are found under the
// level object.
const char* kLevel1Icons = R"(, {"name": "correctIcon", "active": false, "image": {"sprite": "tick"}},)"
                           R"( {"name": "wrongIcon", "active": false, "image": {"sprite": "cross"}})";

class DigitPadTest : public LevelSceneTest {
 protected:
  void Load(const std::string& type, const std::string& extra = "") {
    // Only Level1 names these icons in its JSON, so only its scene contains them.
    LoadLevel(PadObjects() + (type == "Level1" ? kLevel1Icons : ""), PadLevel(type, extra));
  }
  void Type(const std::string& digits) {
    // The character itself becomes the index, so the string may hold digits only.
    for (char c : digits) Press("numpadButtons[" + std::string(1, c) + "]");
  }
  /// Live correct and wrong markers of either kind (Level1's plain icons are cloned under the level).
  int Right() { return Markers(true) + int(engine->Find("level/correctIcon") != nullptr); }
  // The path starts at the level object, so the hidden template is not counted. For Level1 this
  // adds at most 1, however many copies exist.
  int Wrong() { return Markers(false) + int(engine->Find("level/wrongIcon") != nullptr); }
};

TEST_F(DigitPadTest, KeysTypeTheirDigitUpToTheLengthLimit) {
  struct Case {
    const char* type;
    std::string extra, typed, shown;
  };
  // Digits past the limit are dropped and the first ones kept: 1234567 becomes 12345. Zeros count
  // like other digits, even in front. The limit is 5 unless maxLength changes it, as Level21 shows
  // with 2 and 8.
  const Case cases[] = {
      {"Level1", "", "1234567", "12345"},
      {"Level9", "", "9876543210", "98765"},
      {"Level24", "", "000000", "00000"},
      {"Level21", "", "123456", "12345"},
      {"Level21", R"(, "maxLength": 2)", "4567", "45"},
      {"Level21", R"(, "maxLength": 8)", "0123456789", "01234567"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + c.extra);
    Load(c.type, c.extra);
    int before = Clicks();
    Type(c.typed);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Clicks() - before, int(c.typed.size())) << "every key clicks, kept or not";
  }
}

TEST_F(DigitPadTest, OkComparesTheWholeTextWithTheAnswer) {
  struct Case {
    const char* type;
    std::string extra, typed;
    bool right;
  };
  // Text is compared and not its number, so 040 fails where 40 passes. An empty entry is a wrong
  // answer too, and an override replaces Level21's default of 6.
  const Case cases[] = {
      {"Level1", "", "40", true},
      {"Level1", "", "040", false},
      {"Level1", "", "4", false},
      {"Level1", "", "", false},
      {"Level9", "", "15", true},
      {"Level9", "", "015", false},
      {"Level9", "", "21", false},
      {"Level24", "", "67", true},
      {"Level24", "", "35", false},
      {"Level21", "", "6", true},
      {"Level21", "", "10", false},
      {"Level21", "", "06", false},
      {"Level21", R"(, "correctAnswer": "12")", "12", true},
      {"Level21", R"(, "correctAnswer": "12")", "6", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + c.extra + " typed " + c.typed);
    Load(c.type, c.extra);
    Type(c.typed);
    Press("okButton");
    EXPECT_EQ(Right(), c.right ? 1 : 0);
    EXPECT_EQ(Wrong(), c.right ? 0 : 1);
    EXPECT_EQ(Key("okButton")->interactable, !c.right) << "only a right answer locks OK";
    EXPECT_EQ(Shown(), c.typed) << "OK never changes the entry";
  }
}

TEST_F(DigitPadTest, ClearAndOkClickOnlyWhereTheLevelSaysSo) {
  struct Case {
    const char* type;
    int clearClicks, okClicks;
  };
  const Case cases[] = {{"Level1", 0, 0}, {"Level9", 1, 0}, {"Level21", 1, 1}, {"Level24", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    Load(c.type);
    // A digit is typed first, so the empty field after Clear proves that something was removed.
    Type("3");
    int before = Clicks();
    Press("clearButton");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Clicks() - before, c.clearClicks);
    // The count is taken again here to keep Clear's click out of OK's. OK is then pressed on an
    // empty entry, which is enough because only the click matters.
    before = Clicks();
    Press("okButton");
    EXPECT_EQ(Clicks() - before, c.okClicks);
  }
}

TEST_F(DigitPadTest, ClearingAfterAWrongEntryLetsTheRightOnePass) {
  Load("Level9");
  Type("015");
  Press("okButton");
  EXPECT_EQ(Wrong(), 1);
  // A wrong entry stays in the field, so without Clear the next digits would be added behind 015.
  Press("clearButton");
  Type("15");
  Press("okButton");
  EXPECT_EQ(Right(), 1);
  // This comes to 192 frames, a little over the three seconds before the next scene.
  Frames(int(3.2f * 60));
  EXPECT_EQ(engine->ActiveSceneName(), "NextLevel");
}

TEST_F(DigitPadTest, TheRightAnswerFiresOnceEvenWhenOkIsForced) {
  Load("Level24");
  Type("67");
  Press("okButton");
  // The handler is called directly on a button that the first answer has already locked, so a
  // second tick would show up here.
  Key("okButton")->OnClickInvoke();
  Frames(1);
  EXPECT_EQ(Markers(true), 1);
}

TEST_F(DigitPadTest, MarkersSitAtTheEntryFieldUnderTheLevelObject) {
  Load("Level21");
  // The field is moved after loading, so the marker only lands there if its place is read when the
  // answer is given.
  engine->Find("inputField")->SetPosition({300, 1200});
  Type("6");
  Press("okButton");
  Object* level = engine->Find("level");
  ASSERT_EQ(level->ChildCount(), 1);
  // The point where the marker was put is read from its motion component, independent of where the
  // motion has since moved it.
  Vec2 at = level->Child(0)->GetComponent<MarkerMotion>()->putAt();
  EXPECT_NEAR(at.x, 300, 0.5f);
  EXPECT_NEAR(at.y, 1200, 0.5f);
}

TEST_F(DigitPadTest, Level1RemovesItsTickAfterOneSecondAndPassesThen) {
  Load("Level1");
  Type("40");
  Press("okButton");
  Object* icon = engine->Find("level/correctIcon");
  ASSERT_NE(icon, nullptr);
  EXPECT_TRUE(icon->activeInHierarchy());
  Frames(55);
  EXPECT_NE(engine->Find("level/correctIcon"), nullptr);
  EXPECT_EQ(engine->ActiveSceneName(), scene);
  // Together with the 55 frames above this passes one second, so the tick must be gone and the
  // next scene active.
  Frames(8);
  EXPECT_EQ(engine->Find("level/correctIcon"), nullptr);
  EXPECT_EQ(engine->ActiveSceneName(), "NextLevel");
}

TEST_F(DigitPadTest, Level1RemovesItsCrossAfterOneSecondAndStays) {
  Load("Level1");
  Type("175");
  Press("okButton");
  EXPECT_NE(engine->Find("level/wrongIcon"), nullptr);
  // The cross also lasts for one second, but the scene stays and OK remains usable for another
  // try.
  Frames(65);
  EXPECT_EQ(engine->Find("level/wrongIcon"), nullptr);
  EXPECT_EQ(engine->ActiveSceneName(), scene);
  EXPECT_TRUE(Key("okButton")->interactable);
}

}  // namespace
}  // namespace qx::test
