// The timed race and chase levels: the counter against the drive, and the zombies' step, which
// must never carry a zombie past the man whatever the frame time.
#include <cmath>
#include <map>
#include <vector>

#include "engine/ui/button.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/level58.h"
#include "game/levels/level86.h"
#include "tests/game/levels/real_scene_fixture.h"

namespace qx::test {
namespace {

// Plays a race scene and a chase scene frame by frame and checks where the car and the zombies end
// up. The race tests click the counter and car buttons directly, then read the markers and the
// car's anchored x while the frames run at 60 to the second. The chase step is also tested alone
// as a pure function of two positions, a rate and a frame time, so it needs no scene. The last
// test ties both halves together by dragging the man on the real scene.
class RaceLevelsTest : public RealSceneTest {};

// Blows on the counter at given frames (negative: before the car starts at frame 0).
TEST_F(RaceLevelsTest, TheCarArrivesOnlyWhenTheCounterIsSmashedBeforeItReachesZero) {
  // Three blows are needed. Frames 175 and 185 lie on either side of frame 180, where the third
  // second of the countdown ends.
  const struct {
    const char* name;
    std::vector<int> blows;
    bool arrives;
  } cases[] = {
      {"smashed before the start", {-3, -2, -1}, true},
      {"smashed while driving", {30, 60, 90}, true},
      {"last blow just before 0", {10, 20, 175}, true},
      {"last blow just after 0", {10, 20, 185}, false},
      {"two blows only", {-2, -1}, false},
      {"no blow", {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(53);
    auto* car = Get<Button>("araba");
    auto* counter = Get<Button>("sayac");
    // OnClickInvoke is called directly rather than through a pointer, so the test itself has to
    // skip blows on a hidden counter.
    auto blow = [&] {
      if (counter->object().activeInHierarchy()) counter->OnClickInvoke();
    };
    // Blows with a negative frame are all given before the car is clicked. Their order matters,
    // but the distance between them does not.
    for (int f : c.blows)
      if (f < 0) blow();
    car->OnClickInvoke();
    int wrongAt = -1, correctAt = -1;
    float stoppedX = 0;
    // 330 frames are 5.5 s, a second more than the 4.5 s drive, so a run in which the car never
    // arrives still ends.
    for (int frame = 0; frame < 330 && correctAt < 0; ++frame) {
      for (int f : c.blows)
        if (f == frame) blow();
      Frames(1);
      // The car's x is taken in the frame the first wrong marker shows, because a later reset puts
      // the car back at its start.
      if (wrongAt < 0 && Markers(MarkerKind::wrong) > 0) {
        wrongAt = frame;
        stoppedX = car->object().rect.anchoredPosition.x;
      }
      if (Markers(MarkerKind::correct) > 0) correctAt = frame;
    }
    if (c.arrives) {
      EXPECT_EQ(wrongAt, -1);
      EXPECT_NEAR(correctAt / 60.0f, Level58::driveTime, 0.05f);
      EXPECT_NEAR(car->object().rect.anchoredPosition.x, Level58::finishX, 0.01f);
    } else {
      EXPECT_EQ(correctAt, -1);
      EXPECT_NEAR(wrongAt / 60.0f, 3 * Level58::tickTime, 0.05f);
      // Stopped where 3 s of a linear 4.5 s drive had taken it.
      EXPECT_NEAR(stoppedX, -367 + (Level58::finishX + 367) * 3 / Level58::driveTime, 4);
    }
  }
}

TEST_F(RaceLevelsTest, TheResetAfterAStoppedCarRestoresCounterCracksAndCar) {
  Open(53);
  auto* car = Get<Button>("araba");
  const Vec2 start = car->object().Position();
  Get<Button>("sayac")->OnClickInvoke();
  Get<Button>("sayac")->OnClickInvoke();
  car->OnClickInvoke();
  // 182 frames reach just past the end of the countdown. The two blows given are one too few, so
  // the car is stopped and locked.
  Frames(3 * 60 + 2);
  ASSERT_EQ(Markers(MarkerKind::wrong), 1);
  EXPECT_FALSE(car->interactable);
  // Another 62 frames, a little over a second, outlast the wrong marker and the reset that goes
  // with it.
  Frames(62);
  EXPECT_EQ(Markers(MarkerKind::wrong), 0);
  EXPECT_EQ(SpriteOf("sayac"), "lvrace_counter3");
  EXPECT_FALSE(Find("catlak1")->activeSelf());
  EXPECT_FALSE(Find("catlak2")->activeSelf());
  EXPECT_FALSE(Find("broken")->activeSelf());
  EXPECT_TRUE(car->interactable);
  EXPECT_NEAR(Vec2::Distance(car->object().Position(), start), 0, 0.01f);
  // One blow after the reset cracks the counter once: the count started again at 3.
  Get<Button>("sayac")->OnClickInvoke();
  EXPECT_TRUE(Find("catlak1")->activeSelf());
  EXPECT_FALSE(Find("catlak2")->activeSelf());
}

// --- the chase step ---

const float kFrameTimes[] = {1.0f / 240, 1.0f / 144, 1.0f / 120, 1.0f / 60, 1.0f / 30, 1.0f / 20, 1.0f / 10};
// The rate 200 makes rate * dt exceed 1 from dt = 1/144 upwards (200 / 144 = 1.39). A plain step
// of gap * rate * dt would overshoot there.
const float kRates[] = {1.2f, 5, 200};

TEST(ZombieChase, AStepNeverPassesTheMan) {
  const Vec2 man{100, 50};
  for (float rate : kRates)
    for (float dt : kFrameTimes) {
      SCOPED_TRACE("rate " + std::to_string(rate) + ", dt " + std::to_string(dt));
      Vec2 z{-300, 400};
      for (int i = 0; i < 200; ++i) {
        // The dot product of the gaps before and after the step turns negative if the zombie has
        // crossed over. Zero is allowed, since the gap may shrink to nothing in floating point.
        Vec2 before = man - z;
        Vec2 next = Level86::ChaseStep(z, man, rate, dt);
        Vec2 after = man - next;
        // Still on the man's side of the gap (same direction), and nearer.
        EXPECT_GE(before.x * after.x + before.y * after.y, 0);
        EXPECT_LE(after.Length(), before.Length());
        z = next;
      }
    }
}

TEST(ZombieChase, OneSecondOfChaseClosesTheSameGapAtEveryFrameRate) {
  for (float rate : {1.2f, 3.0f}) {
    // Exponential decay leaves 500 * e^-1.2 = 150.6 units after a second at rate 1.2. A linear
    // step would depend on the frame time: at rate 3 and dt 0.1 it leaves 500 * 0.7^10 = 14.1
    // instead of 24.9.
    const float expected = 500 * std::exp(-rate);
    for (float dt : kFrameTimes) {
      SCOPED_TRACE("rate " + std::to_string(rate) + ", dt " + std::to_string(dt));
      Vec2 z{0, 0};
      const Vec2 man{500, 0};
      // Rounding gives exactly 240 steps for 1/240, where truncating a quotient slightly below 240
      // would lose one.
      for (int i = 0; i < int(std::lround(1 / dt)); ++i) z = Level86::ChaseStep(z, man, rate, dt);
      EXPECT_NEAR((man - z).Length(), expected, expected * 0.01f);
    }
  }
}

TEST(ZombieChase, NoTimeOrNoRateMovesNothing) {
  const Vec2 z{10, 20}, man{300, 300};
  // A negative rate or time must count as no step, since in the decay formula it would push the
  // zombie away from the man.
  for (auto [rate, dt] : {std::pair{1.2f, 0.0f}, {0.0f, 0.1f}, {-4.0f, 0.1f}, {1.2f, -0.1f}}) {
    Vec2 next = Level86::ChaseStep(z, man, rate, dt);
    EXPECT_FLOAT_EQ(next.x, z.x);
    EXPECT_FLOAT_EQ(next.y, z.y);
  }
}

TEST_F(RaceLevelsTest, ZombiesStandStillUnlessTheManIsDragged) {
  Open(75);
  Object* z0 = Find("zombies[0]");
  const Vec2 start = z0->Position();
  Frames(60);
  EXPECT_NEAR(Vec2::Distance(z0->Position(), start), 0, 0.001f);
  auto* drag = Get<DraggableItem>("guy");
  drag->OnPointerDown(0);
  Frames(10);
  EXPECT_GT(Vec2::Distance(z0->Position(), start), 1);
  drag->OnPointerUp();
  // The position is read right after the release and before another frame runs, so even one
  // further step would show.
  const Vec2 held = z0->Position();
  Frames(60);
  EXPECT_NEAR(Vec2::Distance(z0->Position(), held), 0, 0.001f);
}

}  // namespace
}  // namespace qx::test
