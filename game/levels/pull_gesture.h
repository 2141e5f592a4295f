#pragma once
// A press on an area, then the pull of the primary pointer away from the press point for as
// long as the press lasts, in viewport units (0..1 across the screen, so 0.1 is a tenth of it).
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace qx {

class ButtonExtended;
class Input;

/// The primary pointer in viewport units.
Vec2 PointerViewport(const Input& input);
/// 0 is straight up, +90 to the right, -90 to the left, ±180 straight down.
float PullAngle(Vec2 pull);
float PullDistance(Vec2 pull);

struct PullGesture {
  bool holding = false;
  Vec2 startVec;                 ///< viewport point of the press
  const Input* input = nullptr;  ///< the owner's game's input, once listening

  /// Holds from the area's press to its release; the listeners end with `owner`.
  void Listen(ButtonExtended& area, const Component& owner);
  /// Where the pointer is now minus where it pressed.
  Vec2 Vector() const { return input ? PointerViewport(*input) - startVec : Vec2{}; }
};

}  // namespace qx
