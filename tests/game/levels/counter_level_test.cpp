/*
 * Plays three counting levels on one shared scene, where plus and minus change a number in a text
 * field and submit compares it with the level's answer. A small builder writes the JSON of the
 * level component, the fixture joins it to the shared objects and loads the scene, and the tests
 * then press buttons and let frames pass. Loading has to come before any press, and every table
 * row or level type loads again so that its count starts from zero. Level3's fading explanation
 * and Level36's turning fish have tests of their own.
 */
#include "game/levels/counter_level.h"

#include "engine/ui/image.h"
#include "tests/game/levels/level_scene_fixture.h"

namespace qx::test {
namespace {

// The text starts as a question mark, so reading 0 after loading proves that the level wrote its
// count. The explanation starts hidden with a half-transparent colour, which lets the fade test
// see its alpha driven from near 0 up to 1.
const char* kCounterObjects =
    R"({"name": "inputField", "pos": [200, 300], "text": {"text": "?"}},)"
    R"( {"name": "plusButton", "image": {"sprite": "white"}, "button": {}},)"
    R"( {"name": "minusButton", "image": {"sprite": "white"}, "button": {}},)"
    R"( {"name": "submitButton", "image": {"sprite": "white"}, "button": {}},)"
    R"( {"name": "explainStuff", "active": false, "image": {"sprite": "white", "color": "#ff000080"},)"
    R"(  "children": [{"name": "line", "text": {"text": "8 stayed", "color": "#00ff00"}}]},)"
    R"( {"name": "fish", "children": [{"name": "a"}, {"name": "b"}]})";

// The extra text is pasted in just before the closing brace, so it must begin with a comma, as in
// the answer overrides of the submit table.
std::string CounterLevel(const std::string& type, const std::string& extra = "") {
  std::string s = R"({"type": ")" + type +
                  R"(", "inputField": "inputField", "plusButton": "plusButton", "minusButton": "minusButton", )"
                  R"("submitButton": "submitButton")";
  if (type == "Level3") s += R"(, "explainStuff": "explainStuff")";
  if (type == "Level15") s += R"(, "correctIconPrefab": "CorrectMarker", "wrongIconPrefab": "WrongMarker")";
  // The fish are named by path because they are children of the fish object.
  if (type == "Level36") s += R"(, "fish": ["fish/a", "fish/b"])";
  return s + extra + "}";
}

class CounterTest : public LevelSceneTest {
 protected:
  void Load(const std::string& type, const std::string& extra = "") {
    LoadLevel(kCounterObjects, CounterLevel(type, extra));
  }
  void Plus(int n) {
    for (int i = 0; i < n; ++i) Press("plusButton");
  }
  float Rotation(const std::string& path) { return engine->Find(path)->localRotation; }
};

const char* kCounterTypes[] = {"Level3", "Level15", "Level36"};

TEST_F(CounterTest, CountStartsAtZeroAndNeverGoesBelowIt) {
  for (const char* type : kCounterTypes) {
    SCOPED_TRACE(type);
    Load(type);
    EXPECT_EQ(Shown(), "0");
    // Clicks are compared as a difference, so whatever was counted before this point does not
    // matter.
    int before = Clicks();
    Press("minusButton");
    EXPECT_EQ(Shown(), "0");
    Plus(10);
    EXPECT_EQ(Shown(), "10");
    Press("minusButton");
    EXPECT_EQ(Shown(), "9");
    // One ignored minus, ten plus and one more minus make 12.
    EXPECT_EQ(Clicks() - before, 12) << "every plus and minus clicks, even the ignored one";
    auto* level = engine->Find("level")->GetComponent<qx::CounterLevel>();
    // A negative value is refused outright and not clamped to zero, so the count stays at 9.
    level->setCurrentCount(-3);
    EXPECT_EQ(level->currentCount(), 9);
    EXPECT_EQ(Shown(), "9");
  }
}

TEST_F(CounterTest, SubmitPassesOnlyTheAnswer) {
  struct Case {
    const char* type;
    std::string extra;
    int count;
    bool right;
  };
  // Without an override the answers are 8, 9 and 10. Level3 reads its override from correctAnswer
  // and Level15 from correctValue, and an override replaces the default, so 9 fails once Level15
  // expects 3.
  const Case cases[] = {
      {"Level3", "", 8, true},
      {"Level3", "", 9, false},
      {"Level3", "", 0, false},
      {"Level3", R"(, "correctAnswer": 2)", 2, true},
      {"Level15", "", 9, true},
      {"Level15", "", 8, false},
      {"Level15", R"(, "correctValue": 3)", 3, true},
      {"Level15", R"(, "correctValue": 3)", 9, false},
      {"Level36", "", 10, true},
      {"Level36", "", 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + c.extra + " count " + std::to_string(c.count));
    Load(c.type, c.extra);
    Plus(c.count);
    int before = Clicks();
    Press("submitButton");
    EXPECT_EQ(Clicks() - before, 1);
    // This is slightly more than a second at 60 frames per second, long enough for Level3's
    // delayed tick to arrive and for a cross to go away.
    Frames(62);  // Level3 fades its explanation in first
    EXPECT_EQ(Markers(true), c.right ? 1 : 0);
    EXPECT_EQ(Markers(false), 0) << "a wrong marker is gone after a second";
    EXPECT_EQ(Key("submitButton")->interactable, !c.right);
    EXPECT_EQ(Shown(), std::to_string(c.count));
  }
}

TEST_F(CounterTest, AWrongCountShowsACrossAtTheCountAndKeepsIt) {
  for (const char* type : kCounterTypes) {
    SCOPED_TRACE(type);
    Load(type);
    Plus(4);
    Key("submitButton")->OnClickInvoke();  // the cross shakes once frames run
    EXPECT_EQ(Markers(false), 1);
    Object* level = engine->Find("level");
    // The cross must be the level object's only child, since its position is read through Child(0)
    // below.
    ASSERT_EQ(level->ChildCount(), 1);
    EXPECT_NEAR(level->Child(0)->Position().x, engine->Find("inputField")->Position().x, 0.5f);
    EXPECT_NEAR(level->Child(0)->Position().y, engine->Find("inputField")->Position().y, 0.5f);
    EXPECT_TRUE(Key("submitButton")->interactable);
  }
}

TEST_F(CounterTest, Level3FadesTheExplanationInBeforeTheTick) {
  Load("Level3");
  EXPECT_FALSE(engine->Find("explainStuff")->activeSelf());
  Plus(8);
  Press("submitButton");
  Object* explain = engine->Find("explainStuff");
  ASSERT_TRUE(explain->activeInHierarchy());
  auto* image = explain->GetComponent<Image>();
  auto* text = engine->Find("explainStuff/line")->GetComponent<Text>();
  EXPECT_LT(image->color.a, 0.1f);
  EXPECT_LT(text->color.a, 0.1f);
  // About half of the one-second fade has passed. Out-quad gives 1 - 0.5 * 0.5 = 0.75 there,
  // inside the bounds below, and the tick must not have come yet.
  Frames(29);
  EXPECT_GT(image->color.a, 0.5f) << "out-quad is past half at half time";
  EXPECT_LT(image->color.a, 0.95f);
  EXPECT_EQ(Markers(true), 0);
  Frames(31);
  EXPECT_FLOAT_EQ(image->color.a, 1);
  EXPECT_FLOAT_EQ(text->color.a, 1);
  EXPECT_FLOAT_EQ(image->color.r, 1) << "only the alpha changes";
  EXPECT_FLOAT_EQ(text->color.g, 1);
  EXPECT_EQ(Markers(true), 1);
  // Three seconds and a few spare frames after the tick, the next scene has to be active.
  Frames(3 * 60 + 5);
  EXPECT_EQ(engine->ActiveSceneName(), "NextLevel");
}

TEST_F(CounterTest, Level36TurnsTheFishOnceWhenHeldUpsideDown) {
  struct Case {
    const char* name;
    bool answerFirst;
  };
  // The turn is checked before and after the answer, because neither may block the other.
  for (const Case c : {Case{"upside down before answering", false}, Case{"upside down after answering", true}}) {
    SCOPED_TRACE(c.name);
    Load("Level36");
    Plus(10);
    if (c.answerFirst) Press("submitButton");
    Frames(30);
    EXPECT_FLOAT_EQ(Rotation("fish/a"), 0) << "nothing turns held upright";
    // The phone is turned over twice. A second half turn would move the fish away from 180
    // degrees, so 180 proves that they turned only once.
    for (int flip = 0; flip < 2; ++flip) {
      engine->input.orientation = DeviceOrientation::PortraitUpsideDown;
      Frames(60);
      engine->input.orientation = DeviceOrientation::Portrait;
      Frames(5);
    }
    EXPECT_NEAR(Rotation("fish/a"), 180, 0.01f);
    EXPECT_NEAR(Rotation("fish/b"), 180, 0.01f);
    if (!c.answerFirst) Press("submitButton");
    EXPECT_EQ(Markers(true), 1);
  }
}

}  // namespace
}  // namespace qx::test
