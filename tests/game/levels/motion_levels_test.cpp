// The motion-sensor levels and the apple level played on their real scenes: the shake filter's
// sensitivity, which orientation solves which level, and the apple count with its penalty.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/auto_destroy_self.h"
#include "game/interaction/button_extended.h"
#include "game/levels/level7.h"
#include "game/levels/level7_apple.h"
#include "game/levels/shake_detector.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

// --- shake filter ---------------------------------------------------------------------------

ShakeDetector MonkeyFilter() { return {1.0f / 60.0f, 5.0f, 3.0f}; }  // Level18
// The three values are the sample interval, the divisor that turns it into the low-pass factor,
// and the threshold before squaring. A lower threshold makes this filter answer to softer jolts
// than the monkey's.
ShakeDetector BottleFilter() { return {1.0f / 60.0f, 1.0f, 2.0f}; }  // Level25

/// Holds the phone at `rest` for a second, then gives `jolt` for two frames.
bool Shakes(ShakeDetector d, Accel3 start, Accel3 rest, Accel3 jolt) {
  // The detector is taken by value, so the squaring done by Init stays in this copy and each call
  // starts from a fresh filter.
  d.Init(start);
  bool shook = false;
  // The |= evaluates Sample even after a shake was seen, so the filter gets every reading. A false
  // alarm during the rest second counts as a shake too.
  for (int i = 0; i < 60; ++i) shook |= d.Sample(rest);
  for (int i = 0; i < 2; ++i) shook |= d.Sample(jolt);
  return shook;
}

struct ShakeCase {
  const char* name;
  Accel3 start, rest, jolt;
  bool monkey, bottle;
};

TEST(ShakeDetectorTest, MonkeyLevelNeedsASharperJoltThanTheBottle) {
  const Accel3 upright{0, -1, 0};
  // Gravity alone reads as length 1. The soft jolt differs from this rest by (2.5, 1, 0), squared
  // length 7.25, which lies between the squared thresholds 4 and 9, so it tells the two filters
  // apart. Tilting to landscape gives only 2, and the 4 g jolts give 16 or more.
  const ShakeCase cases[] = {
      {"held still", upright, upright, upright, false, false},
      {"tilted to landscape", upright, upright, {-1, 0, 0}, false, false},
      {"held upside down from the start", {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, false, false},
      {"a soft 2.5 g jolt", upright, upright, {2.5f, 0, 0}, false, true},
      {"a 4 g jolt", upright, upright, {4, 0, 0}, true, true},
      {"a 4 g jolt through the screen", upright, upright, {0, -1, 4}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Shakes(MonkeyFilter(), c.start, c.rest, c.jolt), c.monkey);
    EXPECT_EQ(Shakes(BottleFilter(), c.start, c.rest, c.jolt), c.bottle);
  }
}

// Init changes the fields in place: 3 becomes 9 and 2 becomes 4, while the factor is interval over
// divisor, so (1/60)/5 gives 1/300 for the monkey.
TEST(ShakeDetectorTest, FirstFrameSquaresTheThresholdAndSetsTheFactor) {
  ShakeDetector monkey = MonkeyFilter(), bottle = BottleFilter();
  monkey.Init({0, -1, 0});
  bottle.Init({0, -1, 0});
  EXPECT_FLOAT_EQ(monkey.shakeDetectionThreshold, 9);
  EXPECT_FLOAT_EQ(monkey.lowPassFilterFactor, 1.0f / 300.0f);
  EXPECT_FLOAT_EQ(bottle.shakeDetectionThreshold, 4);
  EXPECT_FLOAT_EQ(bottle.lowPassFilterFactor, 1.0f / 60.0f);
}

// --- levels on their scenes -----------------------------------------------------------------

class MotionLevelsTest : public GameTest {
 protected:
  // The order matters: the real scene is copied into the test's own asset root before the engine
  // restarts on it, and the manager with its marker templates must exist before it opens the
  // level. Object pointers taken before a call should not be used after it.
  void Open(int index) {
    const fs::path build = QX_DEFAULT_ASSET_DIR;
    const std::string scene = "Level" + std::to_string(index);
    // Tests open the same scene again and again, and copy_file would fail on the existing file
    // without this option.
    fs::copy_file(build / "scenes" / (scene + ".json"), root / "scenes" / (scene + ".json"),
                  fs::copy_options::overwrite_existing);
    UseAssets(root.string());
    Restart();
    GameManager* gm = MakeManager([](GameManager& m) {
      m.maxLevel = 78;
      m.correctPrefab = {"CorrectMarker"};
      m.wrongPrefab = {"WrongMarker"};
    });
    ASSERT_NE(gm, nullptr);
    gm->OpenLevel(index);
    Frames(3);
    ASSERT_EQ(engine->ActiveSceneName(), scene);
  }
  // Counts markers still in play. One that has ended or is due for destruction is left out, even
  // if its object is still there.
  int Markers(MarkerKind kind) {
    int n = 0;
    engine->ForEachComponent([&](Component& c) {
      auto* m = dynamic_cast<AutoDestroySelf*>(&c);
      n += m && !m->ended() && !m->gameObject()->destroyRequested() && m->Kind() == kind;
    });
    return n;
  }
  std::string SpriteOf(const std::string& name) {
    Object* o = engine->Find(name);
    return o && o->GetComponent<Image>() ? o->GetComponent<Image>()->sprite.name : "<none>";
  }
  // The pointers are good only until the next frame, which may destroy an apple, so callers fetch
  // a new list after running frames.
  std::vector<Level7_Apple*> Apples() {
    std::vector<Level7_Apple*> out;
    engine->ForEachComponent([&](Component& c) {
      if (auto* a = dynamic_cast<Level7_Apple*>(&c); a && !a->gameObject()->destroyRequested()) out.push_back(a);
    });
    return out;
  }
  /// Runs frames until an apple of that kind flies, then presses it the way a finger does.
  void Catch(bool falling) {
    for (int i = 0; i < 60 * 20; ++i) {
      for (auto* a : Apples())
        if ((a->speed() < 0) == falling) {
          // Invokes the press event directly, so no pointer position or hit test is involved. The
          // return after the next frame also avoids walking on through a list that may be stale.
          a->gameObject()->GetComponent<ButtonExtended>()->onPress.Invoke();
          Frames(1);
          return;
        }
      Frames(1);
    }
    // FAIL leaves only this helper. The calling test goes on with its next line, already marked as
    // failed.
    FAIL() << "no " << (falling ? "falling" : "rising") << " apple in 20 s";
  }
  std::string Question() { return engine->Find("questionTextField")->GetComponent<Text>()->text; }
};

struct OrientationCase {
  int scene;
  const char* changed;  // object whose sprite tells the trick worked
  const char* before;
  const char* after;
  DeviceOrientation solves;
  float settle;  // seconds until the answer shows
};

TEST_F(MotionLevelsTest, EachOrientationLevelAnswersOnlyItsOwnOrientation) {
  const OrientationCase cases[] = {
      {19, "baby", "lv19_baby_crying", "lv19_baby_smiling", DeviceOrientation::PortraitUpsideDown, 3.2f},
      {30, "a", "lv32_room_bright", "lv32_room_dark", DeviceOrientation::FaceDown, 1.6f},
      {32, "door", "lv33_door_closed", "lv33_door_open", DeviceOrientation::LandscapeLeft, 0.1f},
  };
  for (const auto& c : cases) {
    // Every orientation code from 0 to 6 gets a freshly opened scene, so nothing carries over from
    // the one before.
    for (int code = 0; code <= 6; ++code) {
      SCOPED_TRACE("scene " + std::to_string(c.scene) + ", orientation " + std::to_string(code));
      Open(c.scene);
      engine->input.orientation = DeviceOrientation(code);
      // Wrong orientations are held as long as the right one, so a late false answer would show.
      // For the baby, 3.2 s becomes 192 frames, plus 2 spare.
      Frames(int(c.settle * 60) + 2);
      const bool solves = DeviceOrientation(code) == c.solves;
      EXPECT_EQ(SpriteOf(c.changed), solves ? c.after : c.before);
      // The cat's level needs the cat walked out as well; the other two pass on their own.
      EXPECT_EQ(Markers(MarkerKind::correct), solves && c.scene != 32 ? 1 : 0);
    }
  }
}

TEST_F(MotionLevelsTest, TheDoorRattlesShutEachTimeThePhoneTurnsTheWrongWay) {
  Open(32);
  Object* door = engine->Find("door");
  const Vec2 rest = door->rect.anchoredPosition;
  // Returns the door's greatest sideways distance from rest over 40 frames. The orientation stays
  // set between calls, so passing the same one twice means holding the phone still, not turning it
  // again.
  auto turn = [&](DeviceOrientation o) {
    engine->input.orientation = o;
    float most = 0;
    for (int i = 0; i < 40; ++i) {
      Frames(1);
      most = std::max(most, std::fabs(door->rect.anchoredPosition.x - rest.x));
    }
    return most;
  };
  EXPECT_GT(turn(DeviceOrientation::LandscapeRight), 5) << "the door rattles";
  EXPECT_EQ(PlayedCount("drum"), 1);
  EXPECT_EQ(door->rect.anchoredPosition.x, rest.x) << "and comes to rest in its frame";
  EXPECT_EQ(SpriteOf("door"), "lv33_door_closed");
  EXPECT_EQ(turn(DeviceOrientation::LandscapeRight), 0) << "held there, once is enough";
  // Leaving the wrong orientation does not move the door, but it arms the rattle for the next
  // turn.
  EXPECT_EQ(turn(DeviceOrientation::FaceUp), 0);
  EXPECT_GT(turn(DeviceOrientation::LandscapeRight), 5) << "turned that way again, again";
  EXPECT_EQ(PlayedCount("drum"), 2);
  turn(DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(SpriteOf("door"), "lv33_door_open");
  EXPECT_EQ(turn(DeviceOrientation::LandscapeRight), 0) << "an open door has nothing to rattle";
  EXPECT_EQ(Markers(MarkerKind::wrong), 0);
}

TEST_F(MotionLevelsTest, TurningBackDuringTheTearsStillAnswersOnce) {
  Open(19);
  engine->input.orientation = DeviceOrientation::PortraitUpsideDown;
  // Half a second is far short of the 3.2 s this level needs to answer, so the turn back lands in
  // the middle of the sequence.
  Frames(30);
  engine->input.orientation = DeviceOrientation::Portrait;
  Frames(30);
  engine->input.orientation = DeviceOrientation::PortraitUpsideDown;
  // Long enough for the answer from the second turn, and for a leftover first sequence to show
  // itself as a second marker.
  Frames(200);
  EXPECT_EQ(SpriteOf("baby"), "lv19_baby_smiling");
  EXPECT_EQ(Markers(MarkerKind::correct), 1);
  EXPECT_FLOAT_EQ(engine->Find("gozyasi")->rect.sizeDelta.y, 0);
}

// shown[i] is the number in the question after catch i, so shown needs an entry for each letter of
// catches.
struct CatchCase {
  const char* name;
  std::string catches;  // F falling, R rising
  std::vector<int> shown;
  bool passed;
};

TEST_F(MotionLevelsTest, ApplesCountDownFallingCatchesAndUpRisingOnes) {
  // The count starts at 5. A rising catch raises it to 6, so five falling ones then leave 1 and
  // the level stays open; the sixth brings it to 0 and passes.
  const CatchCase cases[] = {
      {"five falling", "FFFFF", {4, 3, 2, 1, 0}, true},
      {"a rising one first needs six", "RFFFFF", {6, 5, 4, 3, 2, 1}, false},
      {"a rising one first, six falling", "RFFFFFF", {6, 5, 4, 3, 2, 1, 0}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(7);
    EXPECT_EQ(Question(), "Catch 5 Falling Apples.");
    for (size_t i = 0; i < c.catches.size(); ++i) {
      Catch(c.catches[i] == 'F');
      const int n = c.shown[i];
      // Only 1 takes the singular; 0 reads "Falling Apples" again.
      EXPECT_EQ(Question(), "Catch " + std::to_string(n) + (n == 1 ? " Falling Apple." : " Falling Apples."))
          << "catch " << i + 1;
    }
    EXPECT_EQ(Markers(MarkerKind::correct), c.passed ? 1 : 0);
  }
}

TEST_F(MotionLevelsTest, ACaughtRisingAppleIsWrongAndAFallingOneIsNot) {
  Open(7);
  Catch(true);
  EXPECT_EQ(Markers(MarkerKind::wrong), 0);
  Catch(false);
  EXPECT_EQ(Markers(MarkerKind::wrong), 1) << "a cross for the rising apple";
  // The cross is temporary: 70 frames, a little over a second, are enough for it to go.
  Frames(70);
  EXPECT_EQ(Markers(MarkerKind::wrong), 0);
}

TEST_F(MotionLevelsTest, AnAppleTrailsItsSpeedLinesOnTheSideItCameFrom) {
  Open(7);
  int falling = 0, rising = 0;
  // Stops as soon as both kinds have been seen, or after 10 s, when the checks below the loop
  // report the missing kind.
  for (int f = 0; f < 60 * 10 && (falling == 0 || rising == 0); ++f) {
    for (auto* a : Apples()) {
      Object* trail = a->gameObject()->Find("trail");
      ASSERT_NE(trail, nullptr);
      const bool comesDown = a->speed() < 0;
      // A negative speed means falling and y grows upwards, so the trail must be above a falling
      // apple and not above a rising one.
      EXPECT_EQ(trail->Position().y > a->gameObject()->Position().y, comesDown) << a->gameObject()->name;
      (comesDown ? falling : rising)++;
    }
    Frames(1);
  }
  EXPECT_GT(falling, 0);
  EXPECT_GT(rising, 0);
}

TEST_F(MotionLevelsTest, ApplesComeEveryHalfToOneAndAHalfSecondsAtTheirOwnSpeed) {
  Open(7);
  std::vector<long> spawnFrames;
  std::vector<std::string> seen;  // apples have names of their own; addresses get reused
  int falling = 0;
  for (int f = 0; f < 60 * 30; ++f) {
    for (auto* a : Apples())
      if (std::find(seen.begin(), seen.end(), a->gameObject()->name) == seen.end()) {
        seen.push_back(a->gameObject()->name);
        spawnFrames.push_back(f);
        falling += a->speed() < 0;
        const float speed = std::abs(a->speed());
        EXPECT_TRUE(speed >= 1000 && speed <= 1099) << speed;
      }
    Frames(1);
  }
  // With gaps of at most 1.5 s, 30 s should bring about 20 apples. The floor of more than 15 keeps
  // the gap checks from passing on a nearly empty list.
  ASSERT_GT(spawnFrames.size(), 15u);
  for (size_t i = 1; i < spawnFrames.size(); ++i) {
    const float gap = float(spawnFrames[i] - spawnFrames[i - 1]) / 60.0f;
    // Spawns are seen only once per frame, so a gap can be off by a frame. The margin of one and a
    // half frames accepts 29 to 91 whole frames for a range of 30 to 90.
    EXPECT_GE(gap, 0.5f - 1.5f / 60.0f);
    EXPECT_LE(gap, 1.5f + 1.5f / 60.0f);
  }
  EXPECT_GT(falling, 0);
  // Strictly fewer falling apples than apples seen means that at least one was rising.
  EXPECT_LT(falling, int(seen.size()));
  // Apples that flew past are gone, so a long session does not pile them up.
  EXPECT_LE(Apples().size(), 4u);
}

}  // namespace
}  // namespace qx::test
