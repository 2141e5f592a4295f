// Punches: a swing that dies out and always comes to rest where it began.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/tween/object_tweens.h"

namespace qx {
namespace {

// The expected values fit (1 - t) * sin(pi * swings * t), a sine inside a shrinking envelope. With
// 2 swings, t 0.25 is the first peak at 0.75, t 0.5 crosses rest, and t 0.75 is the opposite peak
// at -0.25. Times outside 0..1 give rest.
TEST(PunchWaveTest, StartsAndEndsAtRestAndSwingsSmallerEachTime) {
  struct Case {
    float t;
    int swings;
    float expected;
  };
  const std::vector<Case> cases = {
      {0, 4, 0},         {1, 4, 0},    {-0.5f, 4, 0},      {1.5f, 4, 0},
      {0.25f, 2, 0.75f}, {0.5f, 2, 0}, {0.75f, 2, -0.25f}, {0.125f, 4, 0.875f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "t " << c.t << ", swings " << c.swings);
    EXPECT_NEAR(PunchWave(c.t, c.swings), c.expected, 1e-5f);
  }
}

// The object rests at values other than zero, so a punch that ends by writing zero instead of the
// starting value fails the tests.
class PunchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    e.ResetScene();
    o = e.CreateObject("door");
    o->localRotation = 22;
    o->rect.anchoredPosition = {100, 50};
  }
  // Runs `seconds` of frames and returns the largest distance of `read` from `rest` seen.
  template <class F>
  float Run(float seconds, float rest, F read) {
    // The tests below pass a reader that returns 0 and ignore the result; they use this to run
    // frames.
    float most = 0;
    for (int i = 0, n = int(seconds * 60 + 0.5f); i < n; ++i) {
      e.Frame(1 / 60.f);
      most = std::max(most, std::fabs(read() - rest));
    }
    return most;
  }
  Engine e;
  Object* o = nullptr;
};

TEST_F(PunchTest, ARotationPunchSwingsBothWaysAndComesBackExactly) {
  DOPunchRotation(o, 10, 0.5f, 4);
  float lowest = 22, highest = 22;
  // 40 frames are about 0.67 s, so the 0.5 s punch is over before the last check.
  for (int i = 0; i < 40; ++i) {
    e.Frame(1 / 60.f);
    lowest = std::min(lowest, o->localRotation);
    highest = std::max(highest, o->localRotation);
  }
  // Of four swings the first peaks near 22 + 8.75 and the second near 22 - 6.25. The limits leave
  // room because the frames need not hit a peak exactly.
  EXPECT_GT(highest, 27);
  EXPECT_LE(highest, 32);
  EXPECT_LT(lowest, 19) << "it swings back past its rest";
  EXPECT_FLOAT_EQ(o->localRotation, 22);
}

TEST_F(PunchTest, APunchStartedMidSwingFirstPutsTheObjectBackAtRest) {
  DOPunchAnchorPos(o, {30, 0}, 0.4f, 6);
  for (int i = 0; i < 5; ++i) {
    // 0.05 s is 3 frames, an eighth of the punch. With 6 swings the wave is about 0.62 there,
    // which puts x near 118.6.
    Run(0.05f, 0, [] { return 0.f; });
    EXPECT_GT(o->rect.anchoredPosition.x, 105) << "punch " << i << " is mid-swing";
    // The running punch is completed before the new one reads its start. Otherwise 118.6 would
    // become the new rest, and the object would drift further with each of the five rounds.
    DOPunchAnchorPos(o, {30, 0}, 0.4f, 6);
    EXPECT_FLOAT_EQ(o->rect.anchoredPosition.x, 100) << "punch " << i << " completed by the next";
  }
  Run(0.5f, 0, [] { return 0.f; });
  EXPECT_FLOAT_EQ(o->rect.anchoredPosition.x, 100);
  EXPECT_FLOAT_EQ(o->rect.anchoredPosition.y, 50);
}

TEST_F(PunchTest, KindsOfPunchRunTogetherAndEachComesToRest) {
  o->localScale = {1, 1};
  DOPunchRotation(o, 8, 0.3f);
  DOPunchScale(o, {0.2f, 0.2f}, 0.5f);
  Run(0.1f, 0, [] { return 0.f; });
  EXPECT_NE(o->localScale.x, 1);
  // 0.6 s in all, longer than both punches, so the two checks below see finished ones.
  Run(0.5f, 0, [] { return 0.f; });
  EXPECT_FLOAT_EQ(o->localRotation, 22);
  EXPECT_FLOAT_EQ(o->localScale.x, 1);
}

TEST_F(PunchTest, APunchedObjectDestroyedMidSwingEndsItsPunch) {
  // The handle stays valid after the object is destroyed and can still be asked whether the punch
  // runs.
  auto punch = DOPunchRotation(o, 10, 1);
  Run(0.2f, 0, [] { return 0.f; });
  e.Destroy(o);
  Run(0.2f, 0, [] { return 0.f; });
  EXPECT_FALSE(punch->IsActive());
}

}  // namespace
}  // namespace qx
