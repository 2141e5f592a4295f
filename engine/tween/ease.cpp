/*
 * Turns normalised time into eased progress with closed formulas, and converts eases to and from
 * their names through one table. ApplyEase settles both ends before it picks a formula, so the
 * formulas only have to hold strictly between 0 and 1. EaseName and ParseEase both walk
 * kEaseNames, so an ease needs an entry there to be printed or parsed by name.
 */
#include "engine/tween/ease.h"

#include <cctype>
#include <cmath>

namespace qx {
namespace {

constexpr float kPi = 3.14159265358979f;

struct EaseEntry {
  Ease ease;
  const char* name;
};
constexpr EaseEntry kEaseNames[] = {
    {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},         {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},         {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},       {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"}, {Ease::InBack, "InBack"},         {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},   {Ease::OutElastic, "OutElastic"}, {Ease::OutBounce, "OutBounce"},
};

// Four parabolas that meet at 1, with low points 0, 0.75, 0.9375 and 0.984375. At t = 1/2.75 the
// first gives 7.5625/7.5625 = 1 and the second, shifted by 1.5/2.75, gives 0.25 + 0.75 = 1, so
// there is no jump.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

bool SameIgnoringCase(const std::string& a, const char* b) {
  size_t i = 0;
  for (; i < a.size() && b[i]; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  // Both strings must end together, so the prefix "InQ" does not match "InQuad".
  return i == a.size() && !b[i];
}

}  // namespace

// The negated comparison below also sends a NaN time to 0.
float ApplyEase(Ease ease, float t, float s) {
  // Exact ends, so a finished tween lands on its end value whatever rounding the formula has.
  if (!(t > 0)) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic: {
      float u = t - 1;
      return 1 + u * u * u;
    }
    case Ease::InOutCubic: {
      if (t < 0.5f) return 4 * t * t * t;
      float u = 2 - 2 * t;
      return 1 - u * u * u / 2;
    }
    case Ease::InBack:
      return (s + 1) * t * t * t - s * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (s + 1) * u * u * u + s * u * u;
    }
    case Ease::InOutBack: {
      float s2 = s * 1.525f;
      // u runs over 0..2, one unit per half; both branches give 0.5 at u = 1, so the halves join.
      float u = 2 * t;
      if (u < 1) return u * u * ((s2 + 1) * u - s2) / 2;
      u -= 2;
      return (u * u * ((s2 + 1) * u + s2) + 2) / 2;
    }
    case Ease::OutElastic:
      // Just short of t = 1 this formula is near 1.0005, which is why the early return for t >= 1
      // matters here.
      return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

const char* EaseName(Ease ease) {
  for (const auto& e : kEaseNames)
    if (e.ease == ease) return e.name;
  return "Unknown";
}

bool ParseEase(const std::string& name, Ease& out) {
  for (const auto& e : kEaseNames) {
    if (SameIgnoringCase(name, e.name)) {
      out = e.ease;
      return true;
    }
  }
  return false;
}

}  // namespace qx
