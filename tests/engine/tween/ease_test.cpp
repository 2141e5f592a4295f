/*
 * Pins the ease curves to known numbers, exact end points and the size of the overshoot, then
 * checks that their names convert both ways. The curve tests call ApplyEase directly with a time,
 * sometimes with an overshoot, and need no engine or tween. Two tables drive most of it: the list
 * of eases for rules that hold for all of them, and the list of sample points for their shapes.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace qx {
namespace {

// The loops over all eases cover what is listed here and nothing else; an ease added to the enum
// has to be added to this list by hand.
constexpr Ease kAllEases[] = {Ease::Linear,  Ease::InSine,    Ease::OutSine,   Ease::InOutSine,  Ease::InQuad,
                              Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,
                              Ease::InBack,  Ease::OutBack,   Ease::InOutBack, Ease::OutElastic, Ease::OutBounce};

// Overshoot is not part of a case, so the back eases are checked with the default one.
struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// Expected values worked out by hand from the textbook formulas (overshoot 1.70158 for back).
const EaseCase kEaseCases[] = {
    {Ease::Linear, 0.25f, 0.25f},           {Ease::Linear, 0.5f, 0.5f},
    {Ease::InQuad, 0.25f, 0.0625f},         {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.25f, 0.4375f},        {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},       {Ease::InOutQuad, 0.5f, 0.5f},
    {Ease::InOutQuad, 0.75f, 0.875f},       {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.25f, 0.38268343f},    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InOutSine, 0.5f, 0.5f},          {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.25f, 0.578125f},     {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InBack, 0.25f, -0.06413656f},    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.25f, 0.81740969f},    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.0996818f},  {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::OutElastic, 0.25f, 0.91161165f}, {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::OutBounce, 0.25f, 0.47265625f},  {Ease::OutBounce, 0.5f, 0.765625f},
};

TEST(Ease, ValuesAtChosenTimes) {
  for (const auto& c : kEaseCases)
    EXPECT_NEAR(ApplyEase(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease) << " at " << c.t;
}

// The comparison is exact, so a formula that misses 1 by a rounding error fails. The times outside
// 0..1 catch a missing clamp: InQuad at -0.5 would give 0.25 instead of 0.
TEST(Ease, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOneAndClampsTime) {
  for (Ease e : kAllEases) {
    EXPECT_EQ(ApplyEase(e, 0), 0.f) << EaseName(e);
    EXPECT_EQ(ApplyEase(e, 1), 1.f) << EaseName(e);
    EXPECT_EQ(ApplyEase(e, -0.5f), 0.f) << EaseName(e);
    EXPECT_EQ(ApplyEase(e, 1.5f), 1.f) << EaseName(e);
  }
}

// Scans 999 points inside 0..1 and leaves out the ends, which are fixed at 0 and 1. The start
// value of 10 or -10 lies far outside the curves, so the first sample replaces it. The peak may
// fall between two samples, but the curve is so flat there that the loss is far below the
// tolerance of 5e-4.
float Extreme(Ease ease, float overshoot, bool highest) {
  float best = highest ? -10.f : 10.f;
  for (int i = 1; i < 1000; ++i) {
    float v = ApplyEase(ease, i / 1000.f, overshoot);
    best = highest ? std::max(best, v) : std::min(best, v);
  }
  return best;
}

TEST(Ease, OutBackWithOvershootPeaksAboveOneByTheOvershootAmount) {
  // Overshoot 1.05 (the pop-up panels) peaks at about 1.0408; the default one at 1.1 (ten per cent).
  EXPECT_NEAR(Extreme(Ease::OutBack, 1.05f, true), 1.0408f, 5e-4f);
  // For overshoot s the textbook curve rises above one by 4s³ / (27(s + 1)²). That is about 0.0408
  // for 1.05 and 0.1 for 1.70158.
  EXPECT_NEAR(Extreme(Ease::OutBack, kDefaultOvershoot, true), 1.1f, 5e-4f);
}

// InBack is OutBack turned around, 1 - OutBack(1 - t), so it dips below zero by as much as the
// other rises above one.
TEST(Ease, InBackWithOvershootDipsBelowZeroByTheOvershootAmount) {
  EXPECT_NEAR(Extreme(Ease::InBack, 1.05f, false), -0.0408f, 5e-4f);
  EXPECT_NEAR(Extreme(Ease::InBack, kDefaultOvershoot, false), -0.1f, 5e-4f);
}

TEST(Ease, OvershootLeavesOtherEasesAlone) {
  EXPECT_EQ(ApplyEase(Ease::OutQuad, 0.3f, 1.05f), ApplyEase(Ease::OutQuad, 0.3f));
}

TEST(Ease, DefaultIsOutQuad) { EXPECT_EQ(kDefaultEase, Ease::OutQuad); }

TEST(EaseName, EveryEaseHasAUniqueNameThatParsesBack) {
  std::set<std::string> names;
  for (Ease e : kAllEases) {
    std::string name = EaseName(e);
    // The second part of the insert result is false when the name is already in the set.
    EXPECT_TRUE(names.insert(name).second) << "duplicate " << name;
    // If ParseEase reported success without writing, this start value would show up as a wrong
    // ease for all names but Linear.
    Ease parsed = Ease::Linear;
    ASSERT_TRUE(ParseEase(name, parsed)) << name;
    EXPECT_EQ(parsed, e) << name;
  }
}

TEST(EaseName, ParseIgnoresCaseAndRejectsUnknownNamesWithoutTouchingTheOutput) {
  Ease e = Ease::Linear;
  EXPECT_TRUE(ParseEase("inOutSine", e));
  EXPECT_EQ(e, Ease::InOutSine);
  // "OutQuadX" and "OutQua" are one letter too long and one too short, so neither a prefix match
  // nor a partial comparison will do.
  for (const char* bad : {"", "Wobble", "OutQuadX", "OutQua"}) {
    // Set again for each name, so a write made by one failed parse is seen at that name and does
    // not carry over.
    e = Ease::OutBack;
    EXPECT_FALSE(ParseEase(bad, e)) << bad;
    EXPECT_EQ(e, Ease::OutBack) << bad;
  }
}

}  // namespace
}  // namespace qx
