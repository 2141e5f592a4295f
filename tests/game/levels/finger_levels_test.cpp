// The multi-finger levels of the second series on tiny scenes, played through fingers on the canvas.
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/ui/nope_wiggle.h"
#include "game/levels/level48.h"
#include "game/levels/level50.h"
#include "game/levels/level51.h"
#include "game/levels/level51_car.h"
#include "tests/game/levels/level_scene_fixture.h"

namespace qx::test {
namespace {

class FingerLevelsTest : public LevelSceneTest {
 protected:
  void LiftAll() {
    // Only fingers that are down are lifted, because Level48 counts releases and a stray one would
    // upset its tally. Fingers numbered above 5 are not covered.
    for (int f = 0; f < 6; ++f)
      if (engine->input.PointerIsDown(f)) Up(f);
  }
  Object* Find(const std::string& name) { return engine->Find(name); }
  /// Level51 clones its puzzle on its first frame; the puzzle's parts start listening a frame later.
  void LoadBridge() {
    LoadLevel(R"({"name": "spacer"})", R"({"type": "Level51", "itemsPrefab": "Level51_Puzzle"})");
    Frames(1);
  }
};

// --- Level48: three pointers down at once ---

const char* kAlarm = R"(
  {"name": "btn1", "pos": [-300, 0], "size": [200, 200], "image": {"sprite": "white"}, "components": [{"type": "ButtonExtended"}, {"type": "NopeWiggle", "onTap": false}]},
  {"name": "btn2", "pos": [0, 0], "size": [200, 200], "image": {"sprite": "white"}, "components": [{"type": "ButtonExtended"}, {"type": "NopeWiggle", "onTap": false}]},
  {"name": "btn3", "pos": [300, 0], "size": [200, 200], "image": {"sprite": "white"}, "components": [{"type": "ButtonExtended"}, {"type": "NopeWiggle", "onTap": false}]})";
const char* kAlarmLevel = R"({"type": "Level48", "btn1": "btn1", "btn2": "btn2", "btn3": "btn3"})";
// These are canvas points and the buttons are placed from the centre at (540, 960), so btn1 at
// -300 is touched at x = 240.
const Vec2 kB1{240, 960}, kB2{540, 960}, kB3{840, 960};

// A wait step uses neither finger nor point, and an up step needs only the finger. The name is
// shared with the fixture's Press method. That works because a name before :: is looked up among
// types and namespaces only, so Press::down finds this struct while Press("car") calls the method.
struct Press {
  enum Kind { down, up, wait } kind;
  int finger = 0;
  Vec2 at;
};

struct CountCase {
  const char* name;
  std::vector<Press> steps;
  bool solved;
  int shrugs;  // buttons that shrugged once the fingers settled (a lone press is never a cross)
};

TEST_F(FingerLevelsTest, Level48CountsPointersNotButtons) {
  // Fingers are what count. Three on one button succeed, while lifting the first before the third
  // lands leaves only two down and fails. In that case all three buttons were pressed, so all
  // three shrug. A finger held alone for 0.9 seconds earns one shrug but does not spoil the later
  // success.
  const std::vector<CountCase> cases = {
      {"three buttons at once", {{Press::down, 1, kB1}, {Press::down, 2, kB2}, {Press::down, 3, kB3}}, true, 0},
      {"three fingers on one button", {{Press::down, 1, kB2}, {Press::down, 2, kB2}, {Press::down, 3, kB2}}, true, 0},
      {"two fingers only", {{Press::down, 1, kB1}, {Press::down, 2, kB3}}, false, 2},
      {"a finger lifted before the third comes",
       {{Press::down, 1, kB1}, {Press::down, 2, kB2}, {Press::up, 1}, {Press::down, 3, kB3}},
       false,
       3},
      {"a late third finger still succeeds",
       {{Press::down, 1, kB1}, {Press::wait}, {Press::down, 2, kB2}, {Press::wait}, {Press::down, 3, kB3}},
       true,
       0},
      {"a lone finger held, then the others",
       {{Press::down, 1, kB1},
        {Press::wait},
        {Press::wait},
        {Press::wait},
        {Press::down, 2, kB2},
        {Press::down, 3, kB3}},
       true,
       1},
      {"a finger beside the buttons does not count",
       {{Press::down, 1, kB1}, {Press::down, 2, kB2}, {Press::down, 3, {540, 300}}},
       false,
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadLevel(kAlarm, kAlarmLevel);
    int crosses = 0;
    // A cross disappears after a while, so the highest number seen is kept and sampled after every
    // step, not only at the end.
    auto count = [&] { crosses = std::max(crosses, Markers(false)); };
    auto shrugs = [&] {
      int n = 0;
      for (const char* b : {"btn1", "btn2", "btn3"}) n += Find(b)->GetComponent<NopeWiggle>()->count();
      return n;
    };
    for (const auto& s : c.steps) {
      if (s.kind == Press::down) Down(s.finger, s.at);
      if (s.kind == Press::up) Up(s.finger);
      if (s.kind == Press::wait) Seconds(0.3f);
      count();
    }
    // These samples and the half second below add up to 1.1 seconds, just past the one-second
    // delay before the tick.
    for (int i = 0; i < 6; ++i) {
      Seconds(0.1f);
      count();
    }
    Seconds(0.5f);
    EXPECT_EQ(Markers(true) > 0, c.solved);
    EXPECT_EQ(crosses, 0);
    EXPECT_EQ(shrugs(), c.shrugs);
    // Fingers still down would carry over into the next case's count.
    LiftAll();
  }
}

TEST_F(FingerLevelsTest, Level48PassesOneSecondAfterTheThirdFingerAndReleasesAfterwardsChangeNothing) {
  LoadLevel(kAlarm, kAlarmLevel);
  Down(1, kB1);
  Down(2, kB2);
  Down(3, kB3);
  auto* level = Find("level")->GetComponent<Level48>();
  EXPECT_EQ(level->Presses(), 3);
  // The tick is due one second after the third finger, so 0.9 seconds must show nothing and the
  // later 0.2 seconds bring it.
  Seconds(0.9f);
  EXPECT_EQ(Markers(true), 0);
  LiftAll();
  Down(1, kB1);  // after success a press is not counted, a release still is
  Up(1);
  // Three presses minus three lifts give 0. The next press is ignored but its release is counted,
  // which gives -1.
  EXPECT_EQ(level->Presses(), -1);
  Seconds(0.2f);
  EXPECT_EQ(Markers(true), 1);
  EXPECT_EQ(Markers(false), 0);
}

// --- Level50: the pinch and its limits ---

struct ScaleCase {
  Vec2 initial;
  float ratio;
  Vec2 expected;
};

TEST(Level50Scale, EachAxisStaysWithinItsLimits) {
  // Both axes are multiplied by the ratio and then held between 0.3 and 1 on their own, so
  // proportions may change: (1, 0.4) at 0.5 gives 0.5 and 0.2, and the second is raised to 0.3.
  const ScaleCase cases[] = {
      {{1, 1}, 0.5f, {0.5f, 0.5f}},         {{1, 1}, 0.1f, {0.3f, 0.3f}},       {{1, 1}, 3, {1, 1}},
      {{0.5f, 0.5f}, 1.5f, {0.75f, 0.75f}}, {{0.3f, 0.3f}, 0.5f, {0.3f, 0.3f}}, {{1, 0.4f}, 0.9f, {0.9f, 0.36f}},
      {{1, 0.4f}, 0.5f, {0.5f, 0.3f}},      {{1, 1}, 0, {0.3f, 0.3f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.initial.x << "," << c.initial.y << " x " << c.ratio);
    Vec2 s = Level50::ScaledBy(c.initial, c.ratio);
    EXPECT_NEAR(s.x, c.expected.x, 1e-5) << c.ratio;
    EXPECT_NEAR(s.y, c.expected.y, 1e-5) << c.ratio;
  }
}

const char* kRoom = R"(
  {"name": "items", "size": [3000, 3000], "children": [
    {"name": "socks", "pos": [1300, -1300], "size": [200, 200], "image": {"sprite": "white"}, "button": {}}]})";
const char* kRoomLevel = R"({"type": "Level50", "items": "items", "socks": "socks"})";

TEST_F(FingerLevelsTest, Level50FingersStartingOnOnePointKeepTheScaleUntilTheyPart) {
  LoadLevel(kRoom, kRoomLevel);
  Object* items = Find("items");
  Down(0, {540, 900});
  // Both fingers share one point, so the starting distance is 0 and a ratio taken from it could be
  // NaN.
  Down(1, {540, 900});
  Move(1, {540, 903}, 3);  // still closer than a millimetre
  EXPECT_EQ(items->localScale, Vec2(1, 1));
  EXPECT_FALSE(std::isnan(items->localScale.x));
  Move(1, {540, 1100}, 1);  // they part: this distance is the start
  EXPECT_EQ(items->localScale, Vec2(1, 1));
  // The fingers parted at 200 units and are now 100 apart, so the ratio is 0.5.
  Move(1, {540, 1000}, 1);  // half the start distance
  EXPECT_NEAR(items->localScale.x, 0.5f, 1e-4);
  EXPECT_NEAR(items->localScale.y, 0.5f, 1e-4);
}

TEST_F(FingerLevelsTest, Level50PinchesOnlyWithExactlyTwoFingers) {
  LoadLevel(kRoom, kRoomLevel);
  Object* items = Find("items");
  Down(0, {140, 960});
  Move(0, {540, 960});
  EXPECT_EQ(items->localScale, Vec2(1, 1)) << "one finger";
  // With finger 0 at 540 and this one at 940, the pinch starts from a distance of 400.
  Down(1, {940, 960});
  Down(2, {540, 400});
  Move(1, {600, 960});
  EXPECT_EQ(items->localScale, Vec2(1, 1)) << "three fingers";
  Up(2);
  // The distance is now 200, and 200 / 400 gives 0.5. Had the start been measured again with
  // finger 1 at 600, the ratio would be 200 / 60 and the scale would stay at its limit of 1.
  Move(1, {740, 960});  // two again, but no new start: the old one was measured with finger 1 at 940
  EXPECT_NEAR(items->localScale.x, 0.5f, 1e-4);
}

TEST_F(FingerLevelsTest, Level50SocksAnswerOnceAsTheirOwnChild) {
  LoadLevel(kRoom, kRoomLevel);
  Press("socks");
  // The repeated press must add neither a second tick nor a second child.
  Press("socks");
  EXPECT_EQ(Markers(true), 1);
  Object* socks = Find("socks");
  ASSERT_EQ(socks->ChildCount(), 1);
  EXPECT_NEAR(socks->Child(0)->Position().x, socks->Position().x, 1e-3);
}

// --- Level51: the rebuild and its weak instance ---

TEST_F(FingerLevelsTest, Level51InstanceReadsEmptyOnceItsSceneIsGone) {
  LoadBridge();
  Level51* level = Find("level")->GetComponent<Level51>();
  EXPECT_EQ(Level51::instance(ctx()).Get(), level);
  Object* first = level->CurrentItems();
  ASSERT_NE(first, nullptr);
  level->Inst();
  // One frame is allowed for the old puzzle to go, so the count by name below finds only the new
  // one.
  Frames(1);
  EXPECT_NE(level->CurrentItems(), first);
  int puzzles = 0;
  for (auto& child : Find("level")->Children()) puzzles += child->name == "Level51_Puzzle";
  EXPECT_EQ(puzzles, 1) << "the old attempt is gone";
  // The scene's objects go away here, so the level pointer must not be followed any more. Only the
  // shared handle is asked.
  engine->ResetScene("Empty");
  EXPECT_FALSE(Level51::instance(ctx()));
}

TEST_F(FingerLevelsTest, Level51CrackIsNoObstacleWhileAFingerRestsOnIt) {
  LoadBridge();
  Object* crack = Find("crack");
  auto* box = crack->GetComponent<Collider2D>();
  Vec2 at = crack->WorldRect().Center();
  Down(1, at);
  EXPECT_FALSE(box->enabled());
  Down(2, at);
  // Finger 1 is still on the crack, yet lifting finger 2 alone is enough to make the collider
  // solid again.
  Up(2);
  EXPECT_TRUE(box->enabled()) << "each release switches it back on";
  Up(1);
  EXPECT_TRUE(box->enabled());
}

TEST_F(FingerLevelsTest, Level51BrokenBridgeRebuildsOnceEvenWhenTheCrackIsTouchedAgain) {
  LoadBridge();
  Level51* level = Find("level")->GetComponent<Level51>();
  Object* first = level->CurrentItems();
  Press("car");
  // By now the car has reached the crack and the bridge has been switched off. The contact sent by
  // hand below therefore comes after the crash and before the rebuild.
  Seconds(0.7f);
  EXPECT_FALSE(Find("bridge")->activeSelf());
  // A second contact of the wrecked car (a crack let go again) is no second crash.
  Find("car")->GetComponent<Level51_car>()->OnTriggerEnter2D(*Find("crack")->GetComponent<Collider2D>());
  Seconds(0.4f);
  EXPECT_EQ(Markers(false), 1);
  Seconds(1.1f);
  Object* second = level->CurrentItems();
  EXPECT_NE(second, first);
  // The extra two seconds give a rebuild triggered by the second contact time to show itself.
  Seconds(2);
  EXPECT_EQ(level->CurrentItems(), second) << "one broken crossing, one rebuild";
  // The name now leads to the bridge of the new puzzle, which must be whole again.
  EXPECT_TRUE(Find("bridge")->activeSelf());
}

}  // namespace
}  // namespace qx::test
