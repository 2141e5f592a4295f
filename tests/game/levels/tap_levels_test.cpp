// The tap-order and tap-count levels played on their real scenes, clicking their buttons.
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/auto_destroy_self.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

using Names = std::vector<std::string>;

// Clicks go straight to the button's handler, not through a finger position, so these tests cover
// the level's order and count rules and not what can be reached by touch. Call Open first: it
// builds the run that the other helpers look into.
class TapLevelsTest : public GameTest {
 protected:
  /// A fresh run that opens the level at `index` (= its scene number) on its real scene.
  void Open(int index) {
    const std::string scene = "Level" + std::to_string(index);
    // Looping tests open the same level once per case under one root, so the file is already there
    // from the second case on and the copy would throw without overwriting.
    fs::copy_file(fs::path(QX_DEFAULT_ASSET_DIR) / "scenes" / (scene + ".json"), root / "scenes" / (scene + ".json"),
                  fs::copy_options::overwrite_existing);
    // Gives each case of a loop a new run, so markers and taps left by the previous case can't
    // enter its counts.
    Restart();
    GameManager* gm = MakeManager([](GameManager& m) {
      m.maxLevel = 78;
      m.correctPrefab = {"CorrectMarker"};
      m.wrongPrefab = {"WrongMarker"};
    });
    // Guards the dereference below. A failed ASSERT in a helper returns from the helper, not from
    // the calling test.
    ASSERT_NE(gm, nullptr);
    gm->OpenLevel(index);
    Frames(3);
    ASSERT_EQ(engine->ActiveSceneName(), scene);
  }
  // A missing object is recorded as a failure under its name, and null still comes back, which is
  // why Tap and Shown check the result.
  Object* Find(const std::string& name) {
    Object* o = engine->Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
  // The frame after the click lets its effects, such as removing a button, happen before the next
  // tap or check.
  void Tap(const std::string& name) {
    if (Object* o = Find(name)) o->GetComponent<Button>()->OnClickInvoke();
    Frames(1);
  }
  void TapAll(const Names& names) {
    for (auto& n : names) Tap(n);
  }
  // Adds one per live marker of the kind. A component of another type casts to null and adds 0,
  // and a marker that has ended or awaits destruction is left out.
  int Markers(MarkerKind kind) {
    int n = 0;
    engine->ForEachComponent([&](Component& c) {
      auto* m = dynamic_cast<AutoDestroySelf*>(&c);
      n += m && !m->ended() && !m->gameObject()->destroyRequested() && m->Kind() == kind;
    });
    return n;
  }
  bool Shown(const std::string& name) {
    Object* o = Find(name);
    return o && o->activeSelf();
  }
  std::string QuestionText() { return Find("question")->GetComponent<Text>()->text; }
};

// The objects tapped in this order before submit, and whether that submit must pass.
struct OrderCase {
  const char* name;
  Names taps;
  bool right;
};

TEST_F(TapLevelsTest, AnimalOrderIsRightOnlyForMouseLionElephantWithoutTheTree) {
  const OrderCase cases[] = {
      {"mouse, lion, elephant", {"fare", "aslan", "fil"}, true},
      {"a repeated tap keeps its first place", {"fare", "fare", "aslan", "aslan", "fil"}, true},
      {"elephant left out", {"fare", "aslan"}, false},
      {"nothing chosen", {}, false},
      {"biggest first", {"fil", "aslan", "fare"}, false},
      {"tree at the end", {"fare", "aslan", "fil", "agac"}, false},
      {"tree at the start", {"agac", "fare", "aslan", "fil"}, false},
  };
  // In the repeated case, fare, fare, aslan, aslan, fil must count as fare, aslan, fil: three
  // places, so badges 0 to 2 stay and badge 3 is hidden.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(6);
    TapAll(c.taps);
    Tap("submit");
    EXPECT_EQ(Markers(MarkerKind::correct), c.right ? 1 : 0);
    EXPECT_EQ(Markers(MarkerKind::wrong), c.right ? 0 : 1);
    // A wrong order clears the badges; the right one keeps its three on the cards.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown("numbers[" + std::to_string(i) + "]"), c.right && i < 3) << i;
    // A right answer locks the submit button; after a wrong one it stays usable for another try.
    EXPECT_EQ(Find("submit")->GetComponent<Button>()->interactable, !c.right);
  }
}

TEST_F(TapLevelsTest, AnimalBadgeGoesOnTheTappedPictureAndAWrongSubmitStartsOver) {
  Open(6);
  TapAll({"aslan", "agac"});
  EXPECT_EQ(Find("numbers[0]")->Position(), Find("aslan")->Position());
  EXPECT_EQ(Find("numbers[1]")->Position(), Find("agac")->Position());
  Tap("submit");
  ASSERT_EQ(Markers(MarkerKind::wrong), 1);
  // The level isn't reopened here. Had the wrong submit kept the old taps, fare would come third
  // and badge 0 would still lie on aslan.
  TapAll({"fare", "aslan", "fil"});
  EXPECT_EQ(Find("numbers[0]")->Position(), Find("fare")->Position());
  Tap("submit");
  EXPECT_EQ(Markers(MarkerKind::correct), 1);
}

TEST_F(TapLevelsTest, NumberOrderNeedsAllSevenInTheOrderTheFirstQuestionGave) {
  // Pairs with the question's 1, 49, 80, 5, 7, 11, 101: buttons[4] stands for 1, buttons[0] for
  // 49, and so on.
  const Names right = {"buttons[4]", "buttons[0]", "buttons[1]", "buttons[5]",
                       "buttons[3]", "buttons[2]", "buttons[6]"};
  Names sixOfSeven(right.begin(), right.end() - 1);
  Names leftToRight;
  for (int i = 0; i < 7; ++i) leftToRight.push_back("buttons[" + std::to_string(i) + "]");
  Names repeated = right;
  // Gives eight taps, 4, 4, 0, 1, 5, 3, 2, 6, on seven different buttons.
  repeated.insert(repeated.begin() + 1, "buttons[4]");
  const OrderCase cases[] = {
      {"1, 49, 80, 5, 7, 11, 101", right, true},
      {"a repeated tap keeps its first place", repeated, true},
      {"six of the seven", sixOfSeven, false},
      {"left to right", leftToRight, false},
      {"nothing chosen", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(39);
    TapAll(c.taps);
    // The first tap takes the order out of the question. Without a tap the full text stays, so the
    // empty case has nothing to check here.
    if (!c.taps.empty()) {
      EXPECT_EQ(QuestionText(), "Tap them in order");
    }
    Tap("submit");
    EXPECT_EQ(Markers(MarkerKind::correct), c.right ? 1 : 0);
    EXPECT_EQ(Markers(MarkerKind::wrong), c.right ? 0 : 1);
    // Unlike level 6, a right submit hides the badges as well.
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(Shown("numbers[" + std::to_string(i) + "]"));
    if (!c.right) {
      EXPECT_EQ(QuestionText(), "Tap them in order: 1, 49, 80, 5, 7, 11, 101");
    }
  }
}

TEST_F(TapLevelsTest, NumberOrderAfterAWrongSubmitCountsFromTheFirstPlaceAgain) {
  Open(39);
  TapAll({"buttons[0]", "buttons[1]"});
  Tap("submit");
  ASSERT_EQ(Markers(MarkerKind::wrong), 1);
  TapAll({"buttons[4]", "buttons[0]", "buttons[1]", "buttons[5]", "buttons[3]", "buttons[2]", "buttons[6]"});
  EXPECT_EQ(Find("numbers[0]")->Position(), Find("buttons[4]")->Position());
  Tap("submit");
  EXPECT_EQ(Markers(MarkerKind::correct), 1);
}

TEST_F(TapLevelsTest, BlueButtonsCountOnceEachAndTheRedOneNever) {
  Open(20);
  Tap("redButton");
  EXPECT_EQ(QuestionText(), "Click on the blue button 6 times.") << "the scene's own text";
  // Two clicks in one frame, before the button is gone, still count once.
  Object* first = Find("blueButtons[0]");
  first->GetComponent<Button>()->OnClickInvoke();
  first->GetComponent<Button>()->OnClickInvoke();
  Frames(1);
  EXPECT_EQ(QuestionText(), "Click on the blue button 5 times.");
  // Uses the engine's lookup because the fixture's Find would record the expected absence as a
  // failure.
  EXPECT_EQ(engine->Find("blueButtons[0]"), nullptr);
  // Four more blue clicks take the count from 5 to 1, with a red click after each that must change
  // nothing.
  for (int i = 1; i < 5; ++i) {
    Tap("blueButtons[" + std::to_string(i) + "]");
    Tap("redButton");
  }
  EXPECT_EQ(QuestionText(), "Click on the blue button 1 time.");
  EXPECT_EQ(Markers(MarkerKind::correct), 0);
  Tap("blueButtons[5]");
  EXPECT_EQ(QuestionText(), "Six blue buttons, six clicks!");
  EXPECT_EQ(Markers(MarkerKind::correct), 1);
}

}  // namespace
}  // namespace qx::test
