// The multi-touch, hold and pinch levels on tiny scenes, played through fingers on the canvas.
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "game/interaction/draggable_item.h"
#include "tests/game/levels/level_scene_fixture.h"

namespace qx::test {
namespace {

// Buttons at fixed canvas points (anchored at the centre, so pos + (540, 960)).
const char* kButtons = R"(
  {"name": "btn1", "pos": [-300, 0], "size": [200, 200], "image": {"sprite": "white"}, "components": [{"type": "ButtonExtended"}]},
  {"name": "btn2", "pos": [0, 0], "size": [200, 200], "image": {"sprite": "white"}, "components": [{"type": "ButtonExtended"}]},
  {"name": "btn3", "pos": [300, 0], "size": [200, 200], "image": {"sprite": "white"}, "components": [{"type": "ButtonExtended"}]},
  {"name": "ekran", "active": false, "size": [10, 10]})";
// Each button is 200 wide, so btn1 covers x 140 to 340 and btn2 440 to 640: a press at one centre
// can't hit its neighbour.
const Vec2 kBtn1{240, 960}, kBtn2{540, 960}, kBtn3{840, 960};

class TouchLevelsTest : public LevelSceneTest {
 protected:
  Object* Find(const std::string& name) { return engine->Find(name); }
};

// One finger action. For an up step `at` is ignored, since lifting needs just the finger number.
struct Step {
  enum Kind { down, up } kind;
  int finger;
  Vec2 at;
};

struct TwoButtonCase {
  const char* name;
  std::vector<Step> steps;
  bool solved;
};

// What counts is two fingers down at the same time on answer buttons, even both on one. The
// sequential case lifts finger 1 before finger 2 lands, and (540, 300) lies above btn2, which
// spans y 860 to 1060.
const std::vector<TwoButtonCase> kTwoButtonCases = {
    {"hold the first, press the second", {{Step::down, 1, kBtn1}, {Step::down, 2, kBtn2}}, true},
    {"hold the second, press the first", {{Step::down, 1, kBtn2}, {Step::down, 2, kBtn1}}, true},
    {"second finger on the same button", {{Step::down, 1, kBtn1}, {Step::down, 2, kBtn1}}, true},
    {"one after the other",
     {{Step::down, 1, kBtn1}, {Step::up, 1, {}}, {Step::down, 2, kBtn2}, {Step::up, 2, {}}},
     false},
    {"one finger only", {{Step::down, 1, kBtn2}}, false},
    {"second finger beside the buttons", {{Step::down, 1, kBtn1}, {Step::down, 2, {540, 300}}}, false},
};

TEST_F(TouchLevelsTest, TwoButtonLevelsPassOnlyWhileOneAnswerButtonIsStillHeld) {
  const char* levels[] = {
      R"({"type": "Level22", "corr": "CorrectMarker", "btn1": "btn1", "btn2": "btn2", "ekran": "ekran"})",
      R"({"type": "Level35", "btn1": "btn1", "btn2": "btn2"})",
      R"({"type": "Level38", "btn1": "btn1", "btn2": "btn2", "btn3": "btn3"})",
  };
  for (const char* level : levels) {
    for (const auto& c : kTwoButtonCases) {
      SCOPED_TRACE(std::string(level) + ": " + c.name);
      // Reloads for each pair of level and case, so an answer given in one case can't solve the
      // next.
      LoadLevel(kButtons, level);
      for (const auto& s : c.steps) s.kind == Step::down ? Down(s.finger, s.at) : Up(s.finger);
      Seconds(2.1f);  // Level22 waits 2 s before its marker
      // Compares with zero instead of one because Level38 puts up two ticks where the other levels
      // give one.
      EXPECT_EQ(Markers(true) > 0, c.solved);
      // Lifts what the case left pressed so the next one starts with free fingers. The check is
      // needed because some cases have already lifted theirs, or never used finger 2.
      for (int f : {1, 2})
        if (engine->input.PointerIsDown(f)) Up(f);
    }
  }
}

TEST_F(TouchLevelsTest, Level22LightsTheScreenAtOnceAndPassesTwoSecondsLater) {
  LoadLevel(kButtons,
            R"({"type": "Level22", "corr": "CorrectMarker", "btn1": "btn1", "btn2": "btn2", "ekran": "ekran"})");
  Down(1, kBtn1);
  EXPECT_FALSE(Find("ekran")->activeSelf());
  Down(2, kBtn2);
  EXPECT_TRUE(Find("ekran")->activeSelf());
  // The two waits stand on either side of the 2 s delay: 1.9 s is too early, 2.1 s in total is
  // past it.
  Seconds(1.9f);
  EXPECT_EQ(Markers(true), 0);
  Seconds(0.2f);
  EXPECT_EQ(Markers(true), 1);
}

TEST_F(TouchLevelsTest, Level35ClicksOnEveryPressOfTheFirstButtonAlsoAfterTheAnswer) {
  LoadLevel(kButtons, R"({"type": "Level35", "btn1": "btn1", "btn2": "btn2"})");
  Down(1, kBtn2);
  EXPECT_EQ(Clicks(), 0);
  Down(2, kBtn1);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(Markers(true), 1);
  // Finger 1 keeps holding btn2 throughout. Finger 2 presses btn1 again and finger 3 joins it
  // there, which makes three clicks in all but no second marker.
  Up(2);
  Down(2, kBtn1);
  Down(3, kBtn1);
  EXPECT_EQ(Clicks(), 3);
  EXPECT_EQ(Markers(true), 1) << "the level answers once";
}

TEST_F(TouchLevelsTest, Level38LonePressIsWrongAfterAQuarterSecondAndALateSecondFingerStillSolves) {
  LoadLevel(kButtons, R"({"type": "Level38", "btn1": "btn1", "btn2": "btn2", "btn3": "btn3"})");
  Down(1, kBtn1);
  // Checks at 0.2 s and 0.3 s enclose the quarter second after which a lone press earns its cross.
  Seconds(0.2f);
  EXPECT_EQ(Markers(false), 0);
  Seconds(0.1f);
  EXPECT_EQ(Markers(false), 1);
  // Finger 1 is still down, so the cross has not ended the level and the second green completes
  // the pair.
  Down(2, kBtn2);
  EXPECT_EQ(Markers(true), 2) << "one tick on each green";
}

TEST_F(TouchLevelsTest, Level38BothGreensTogetherGiveTwoTicksAndNoCross) {
  LoadLevel(kButtons, R"({"type": "Level38", "btn1": "btn1", "btn2": "btn2", "btn3": "btn3"})");
  Down(1, kBtn2);
  Down(2, kBtn1);
  // Waits well past the quarter second, so a cross still pending from the first press would have
  // appeared by now.
  Seconds(0.5f);
  EXPECT_EQ(Markers(true), 2);
  EXPECT_EQ(Markers(false), 0);
  Down(3, kBtn3);
  EXPECT_EQ(Markers(false), 1) << "the red button is wrong even after the answer";
}

const char* kText = R"(
  {"name": "note", "pos": [0, 0], "size": [800, 400], "children": [
    {"name": "text", "size": [700, 300], "text": {"text": "Hold me", "color": "#000000", "raycastTarget": true},
     "components": [{"type": "Level37_1"}]}]})";

TEST_F(TouchLevelsTest, Level37HoldingTwoSecondsFadesTheTextAndLiftingEarlyRestoresBlack) {
  // The level script sits on the text object inside the scene, so no separate level component is
  // passed.
  LoadLevel(kText, "");
  Text* text = Find("text")->GetComponent<Text>();
  Down(1, {540, 960});
  Seconds(1.9f);
  // A linear 2 s fade would be at 0.05 by now; the limit of 0.2 leaves room for frame rounding.
  EXPECT_LT(text->color.a, 0.2f);
  Up(1);
  EXPECT_EQ(text->color, (Color{0, 0, 0, 1}));
  // Takes the time since the first press to 2.4 s, beyond the point where a fade that kept running
  // would have finished.
  Seconds(0.5f);
  EXPECT_EQ(Markers(true), 0) << "a killed fade does not complete";
  Down(1, {540, 960});
  Seconds(1.9f);
  EXPECT_EQ(Markers(true), 0) << "the next hold fades from black over a full 2 s";
  Seconds(0.2f);
  EXPECT_EQ(Markers(true), 1);
  EXPECT_FALSE(Find("text")->activeSelf());
}

// A truck at canvas (840, 960) on a 1080-wide road, a mouth 200 tall at the left, a goal inside.
const char* kRoad = R"(
  {"name": "mouth", "pos": [-400, 0], "size": [200, 200]},
  {"name": "goal", "pos": [-440, 0], "size": [60, 60], "collider": {"shape": "Box"}},
  {"name": "truck", "pos": [300, 0], "size": [300, 300], "image": {"sprite": "white"},
   "collider": {"shape": "Box", "isTrigger": true},
   "components": [{"type": "DraggableItem", "dragType": "Horizontal"}, {"type": "Level30_truck"}]},
  {"name": "tunnel", "components": [{"type": "Level30_Tunnel", "truck": "truck", "mouth": "mouth"}]})";
// The truck's centre, 300 + 540. At full size it spans x 690 to 990; the mouth spans 40 to 240 and
// the goal 70 to 130.
const Vec2 kTruck{840, 960};

// Finger distances in canvas units before and after the pinch, and the scale expected from a truck
// that starts at 1.
struct PinchCase {
  const char* name;
  float startGap, endGap;
  float scale;
};

// The scale is the end gap over the start gap, held between 0.4 and 1.3: 200 / 100 = 2 becomes
// 1.3, 120 / 100 stays 1.2, 50 / 150 = 0.33 becomes 0.4 and 100 / 200 stays 0.5.
TEST_F(TouchLevelsTest, Level30PinchScalesTheTruckByTheFingerDistanceWithinItsLimits) {
  const PinchCase cases[] = {
      {"spread to twice the distance stops at the upper limit", 100, 200, 1.3f},
      {"spread a little", 100, 120, 1.2f},
      {"pinch to a third stops at the lower limit", 150, 50, 0.4f},
      {"pinch to half", 200, 100, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadLevel(kRoad, "");
    Down(0, kTruck);
    // With a gap of 200 this finger lands outside the truck, whose half height is 150. The finger
    // that grabbed it is enough to make the pair a pinch.
    Down(1, kTruck + Vec2{0, c.startGap});
    Move(1, kTruck + Vec2{0, c.endGap});
    Object* truck = Find("truck");
    EXPECT_NEAR(truck->localScale.x, c.scale, 1e-3);
    EXPECT_NEAR(truck->localScale.y, c.scale, 1e-3);
    Up(1);
    Up(0);
  }
}

TEST_F(TouchLevelsTest, Level30OneFingerDragsWithoutScalingAndATallTruckStopsAtTheMouth) {
  LoadLevel(kRoad, "");
  Down(0, kTruck);
  // The truck is 300 tall and the mouth 200, so it can't enter. Its front stops at x 240 although
  // the finger goes on to 100.
  Move(0, {100, 960}, 10);
  Object* truck = Find("truck");
  EXPECT_EQ(truck->localScale, Vec2(1, 1));
  EXPECT_NEAR(truck->WorldRect().x, 240, 1) << "front at the mouth's right edge";
  EXPECT_EQ(Markers(false), 1);
  EXPECT_EQ(Markers(true), 0);
  // Still the same drag: a centre at 300 would put the front at 150, inside the mouth, so the
  // truck is still being pushed against it.
  Move(0, {300, 960});
  EXPECT_EQ(Markers(false), 1) << "one cross per push";
}

TEST_F(TouchLevelsTest, Level30PinchedTruckDrivesIntoTheTunnelAndPassesOnce) {
  LoadLevel(kRoad, "");
  Down(0, kTruck);
  Down(1, kTruck + Vec2{0, 200});
  // Halves the gap and so the truck: 150 tall, it now fits the 200 mouth.
  Move(1, kTruck + Vec2{0, 100});
  Up(1);
  // With its centre at 150 the halved truck spans about 75 to 225 and overlaps the goal.
  Move(0, {150, 960}, 10);
  Frames(3);  // the physics steps that see the new overlap
  EXPECT_EQ(Markers(false), 0);
  EXPECT_EQ(Markers(true), 1);
  // Drives out and in again, so the goal is reached a second time without a second tick.
  Move(0, {800, 960}, 10);
  Move(0, {150, 960}, 10);
  Frames(3);
  EXPECT_EQ(Markers(true), 1);
}

TEST_F(TouchLevelsTest, Level30IgnoresAMoveUntilAPinchStartWasMeasuredInThisDrag) {
  LoadLevel(kRoad, "");
  // Both fingers land away from the truck, which covers y 810 to 1110, so neither press starts a
  // drag by itself.
  Down(1, {200, 400});
  Down(2, {400, 400});
  // A drag started by code while both fingers already rest: no start distance for this drag.
  Find("truck")->GetComponent<DraggableItem>()->OnPointerDown(1);
  Frames(1);
  // The gap grows from 200 to 700. Taken as a pinch, that would be 3.5, capped at 1.3, so a scale
  // of 1 shows the move was ignored.
  Move(2, {900, 400});
  EXPECT_EQ(Find("truck")->localScale, Vec2(1, 1));
}

}  // namespace
}  // namespace qx::test
