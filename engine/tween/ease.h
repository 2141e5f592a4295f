#pragma once
// Eases: functions of normalised time (0..1) to progress (0 at the start, 1 at the end).
#include <string>

namespace qx {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

/// The ease of every tween that does not name one.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
/// Overshoot of the back eases unless a tween sets its own (about 10 % past the end).
inline constexpr float kDefaultOvershoot = 1.70158f;

/// Progress at normalised time `t` (clamped to 0..1). Always 0 at t = 0 and 1 at t = 1; the back,
/// elastic and bounce eases leave 0..1 in between. `overshoot` only affects the back eases.
float ApplyEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

/// The one name table of the enumeration, used by scene loading, logs and QA ("OutQuad").
const char* EaseName(Ease ease);
/// Reads a name of EaseName, ignoring case; leaves `out` alone and returns false otherwise.
bool ParseEase(const std::string& name, Ease& out);

}  // namespace qx
