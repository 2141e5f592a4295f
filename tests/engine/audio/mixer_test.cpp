/*
 * Checks the volume arithmetic without any audio device: decibels become a linear gain, named
 * parameters hold the decibels, and each group reads its gain through the parameter it is bound
 * to. Every test builds its own AudioMixer, so no levels carry over.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qx {
namespace {

struct DbCase {
  float dB;
  float linear;
};
// Gain is 10^(dB / 20), so -20 gives 0.1. The pair -79.9 and -80 brackets the cutoff: just above
// it a small gain remains, at it the gain is exactly 0.
const DbCase kDbCases[] = {
    {0, 1}, {-6.0206f, 0.5f}, {-20, 0.1f}, {-40, 0.01f}, {-79.9f, 0.000101f}, {-80, 0}, {-120, 0}, {6.0206f, 2},
};

TEST(DbToLinear, FullAtZeroSilentAtMinus80AndLogarithmicBetween) {
  for (const auto& c : kDbCases) EXPECT_NEAR(DbToLinear(c.dB), c.linear, 1e-5f) << c.dB << " dB";
  EXPECT_EQ(DbToLinear(NAN), 0);
}

TEST(AudioMixer, ExposesMusicAndSoundParametersAtZeroDb) {
  AudioMixer m;
  // Starts away from 0 so that a GetFloat that wrote nothing would be noticed.
  float v = 123;
  ASSERT_TRUE(m.GetFloat("musicvol", v));
  EXPECT_EQ(v, 0);
  ASSERT_TRUE(m.GetFloat("soundvol", v));
  EXPECT_EQ(v, 0);
  EXPECT_EQ(m.ParamOfGroup("music"), "musicvol");
  EXPECT_EQ(m.ParamOfGroup("sound"), "soundvol");
}

TEST(AudioMixer, ParameterDrivesOnlyItsGroup) {
  AudioMixer m;
  ASSERT_TRUE(m.SetFloat("soundvol", -80));
  EXPECT_EQ(m.GroupGain("sound"), 0);
  EXPECT_EQ(m.GroupGain("music"), 1);
  float v = 0;
  ASSERT_TRUE(m.GetFloat("soundvol", v));
  EXPECT_EQ(v, -80);
}

TEST(AudioMixer, UnknownParameterIsRefusedAndChangesNothing) {
  AudioMixer m;
  float v = 7;
  EXPECT_FALSE(m.SetFloat("mastervol", -80));
  EXPECT_FALSE(m.GetFloat("mastervol", v));
  EXPECT_EQ(v, 7);
  // NaN is refused even for a known parameter, and the stored 0 dB must survive the attempt.
  EXPECT_FALSE(m.SetFloat("soundvol", NAN));
  ASSERT_TRUE(m.GetFloat("soundvol", v));
  EXPECT_EQ(v, 0);
  EXPECT_EQ(m.GroupGain("voices"), 0);
}

TEST(AudioMixer, AddedGroupCanShareAParameter) {
  AudioMixer m;
  m.AddGroup("ambience", "soundvol");
  m.SetFloat("soundvol", -20);
  EXPECT_NEAR(m.GroupGain("ambience"), 0.1f, 1e-6f);
}

}  // namespace
}  // namespace qx
