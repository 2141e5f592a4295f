/*
 * Checks how browser motion and tilt readings become a gravity vector in g, and how that vector
 * then sets the orientation, through OrientationFromGravity or through an SdlInput. Both
 * conversions give an empty result for unusable numbers, so a result has to be tested before it is
 * dereferenced. The last test covers MotionSign, which compares motion with tilt to decide whether
 * motion readings must be turned round.
 */
#include "engine/platform/web_sensors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/input.h"
#include "engine/platform/sdl_input.h"

namespace qx {
namespace {

constexpr double G = 9.80665;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(WebSensors, MotionIsTheReactionToGravityTurnedIntoGravityInG) {
  struct Case {
    double x, y, z;
    DeviceOrientation orientation;
  } cases[] = {
      {0, G, 0, DeviceOrientation::Portrait},      {0, -G, 0, DeviceOrientation::PortraitUpsideDown},
      {G, 0, 0, DeviceOrientation::LandscapeLeft}, {-G, 0, 0, DeviceOrientation::LandscapeRight},
      {0, 0, G, DeviceOrientation::FaceUp},        {0, 0, -G, DeviceOrientation::FaceDown},
  };
  for (auto& c : cases) {
    auto g = GravityFromMotion(c.x, c.y, c.z);
    ASSERT_TRUE(g) << c.x << " " << c.y << " " << c.z;
    // A resting sensor reports the push that holds the device up, so the conversion divides by G
    // and reverses the sign: (0, 9.80665, 0) becomes (0, -1, 0), Portrait.
    EXPECT_EQ(*g, RestAcceleration(c.orientation)) << int(c.orientation);
    EXPECT_EQ(OrientationFromGravity(*g), c.orientation);
  }
}

TEST(WebSensors, EmptyAndGarbageMotionIsRefused) {
  // Browsers without sensors send nulls, which arrive as zeros.
  EXPECT_FALSE(GravityFromMotion(0, 0, 0));
  EXPECT_FALSE(GravityFromMotion(kNaN, G, 0));
  EXPECT_FALSE(GravityFromMotion(0, kInf, 0));
  // Finite but far too large, at roughly 100,000 g, so a check for NaN and infinity alone would
  // let it in.
  EXPECT_FALSE(GravityFromMotion(0, 1e6, 0));
  // A hard shake is still a reading.
  auto shake = GravityFromMotion(4 * G, G, 0);
  ASSERT_TRUE(shake);
  EXPECT_NEAR(shake->x, -4, 1e-5);
}

TEST(WebSensors, TiltGivesTheGravityOfEachOrientation) {
  // Angles in degrees. For the tilted row (75, 10), y is about -0.97 and z about -0.25, so y still
  // decides and the result is Portrait.
  struct Case {
    double beta, gamma;
    DeviceOrientation orientation;
  } cases[] = {
      {90, 0, DeviceOrientation::Portrait},       {-90, 0, DeviceOrientation::PortraitUpsideDown},
      {0, -90, DeviceOrientation::LandscapeLeft}, {0, 90, DeviceOrientation::LandscapeRight},
      {0, 0, DeviceOrientation::FaceUp},          {180, 0, DeviceOrientation::FaceDown},
      {75, 10, DeviceOrientation::Portrait},  // held a little tilted
  };
  for (auto& c : cases) {
    auto g = GravityFromTilt(c.beta, c.gamma);
    ASSERT_TRUE(g);
    EXPECT_NEAR(std::sqrt(g->x * g->x + g->y * g->y + g->z * g->z), 1, 1e-5);
    EXPECT_EQ(OrientationFromGravity(*g), c.orientation) << c.beta << " " << c.gamma;
  }
  EXPECT_FALSE(GravityFromTilt(kNaN, 0));
  EXPECT_FALSE(GravityFromTilt(0, kInf));
}

TEST(WebSensors, ASensorReadingHoldsAndSetsTheOrientationOnlyNearOneG) {
  Input input;
  SdlInput mapper(input);
  mapper.SensorReading(*GravityFromTilt(-90, 0));
  mapper.Update();
  EXPECT_EQ(input.orientation, DeviceOrientation::PortraitUpsideDown);
  EXPECT_NEAR(input.acceleration.y, 1, 1e-5);
  // A jolt moves the accelerometer but says nothing about which way is down.
  mapper.SensorReading(*GravityFromMotion(4 * G, -G, 0));
  mapper.Update();
  // A second Update without a new reading shows that the last one is held, not dropped after a
  // frame.
  mapper.Update();
  EXPECT_EQ(input.orientation, DeviceOrientation::PortraitUpsideDown);
  EXPECT_NEAR(input.acceleration.x, -4, 1e-5);
}

}  // namespace
}  // namespace qx

namespace qx {
namespace {

TEST(WebSensors, MotionSignFollowsTheTiltOnlyAfterClearStillDisagreements) {
  const Vec3g upright = *GravityFromTilt(90, 0);
  const Vec3g reaction = *GravityFromMotion(0, 9.80665, 0);  // the usual sign
  const Vec3g gravity = *GravityFromMotion(0, -9.80665, 0);  // a browser that reports gravity itself
  const Vec3g jolt = *GravityFromMotion(30, -9.80665, 0);    // a moving phone

  MotionSign agreeing;
  for (int i = 0; i < 20; ++i) agreeing.Compare(reaction, upright);
  EXPECT_FALSE(agreeing.flipped());

  MotionSign reversed;
  // The jolt disagrees with the tilt in y as well, but at about 3.2 g it is not a still reading
  // and must not count as a vote.
  for (int i = 0; i < 20; ++i) reversed.Compare(jolt, upright);
  EXPECT_FALSE(reversed.flipped()) << "shaking is no evidence";
  for (int i = 0; i < MotionSign::kVotes - 1; ++i) reversed.Compare(gravity, upright);
  reversed.Compare(reaction, upright);  // one agreeing reading starts the count again
  // Together the two runs hold more than kVotes disagreements, yet the agreement between them
  // reset the count, so this run is still one short and the single Compare after the check tips
  // it.
  for (int i = 0; i < MotionSign::kVotes - 1; ++i) reversed.Compare(gravity, upright);
  EXPECT_FALSE(reversed.flipped());
  reversed.Compare(gravity, upright);
  ASSERT_TRUE(reversed.flipped());
  EXPECT_EQ(reversed.Apply(gravity), reaction);
  // Once turned, the turned readings agree and it stays so.
  for (int i = 0; i < 20; ++i) reversed.Compare(gravity, upright);
  EXPECT_TRUE(reversed.flipped());
}

}  // namespace
}  // namespace qx
