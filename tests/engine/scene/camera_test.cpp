// The main camera's conversions and the vector angles that gestures are measured with.
#include "engine/scene/camera.h"

#include <gtest/gtest.h>

#include <vector>

namespace qx {
namespace {

// The expected values imply a canvas 1080 wide and 1920 high: 540 / 1080 = 0.5 and 480 / 1920 =
// 0.25. World points use the same numbers as screen points, so (12, 34) comes back unchanged.
TEST(CameraTest, ViewportPointsRunZeroToOneAcrossTheCanvas) {
  EXPECT_EQ(Camera::ScreenToViewportPoint({0, 0}), Vec2(0, 0));
  EXPECT_EQ(Camera::ScreenToViewportPoint({1080, 1920}), Vec2(1, 1));
  EXPECT_EQ(Camera::ScreenToViewportPoint({540, 480}), Vec2(0.5f, 0.25f));
  EXPECT_EQ(Camera::ScreenToWorldPoint({12, 34}), Vec2(12, 34));
}

struct AngleCase {
  const char* what;
  Vec2 from, to;
  float angle, signedAngle;
};

TEST(VectorAngleTest, SignedAngleIsCounterClockwiseWithAReversalAtPlus180) {
  // The hair-clockwise row has a cross product of 1 * -1e-5 - 0 * -3, just below zero, so its sign
  // turns 180 into -180. An exact reversal has a cross product of zero and must come out as +180.
  const std::vector<AngleCase> cases = {
      {"same direction", {1, 0}, {5, 0}, 0, 0},
      {"quarter turn left", {1, 0}, {0, 2}, 90, 90},
      {"quarter turn right", {1, 0}, {0, -2}, 90, -90},
      {"exact reversal", {1, 0}, {-3, 0}, 180, 180},
      {"reversal a hair clockwise", {1, 0}, {-3, -1e-5f}, 180, -180},
      {"zero vector", {1, 0}, {0, 0}, 0, 0},
      {"from another axis", {0, 1}, {-1, 0}, 90, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(Angle(c.from, c.to), c.angle, 1e-3);
    EXPECT_NEAR(SignedAngle(c.from, c.to), c.signedAngle, 1e-3);
  }
}

}  // namespace
}  // namespace qx
