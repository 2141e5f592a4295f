#pragma once
// Base of the drawn UI elements (Image, RawImage, Text): colour and whether it catches pointers.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace qx {

class Button;

class Graphic : public Component {
 public:
  Color color = Color::White();
  /// Whether pointers hit this element (and whatever lies behind it is blocked).
  bool raycastTarget = true;

  /// The colour to draw with: `color` times the tint of a button that drives this element, times
  /// the alpha of every enclosing CanvasGroup.
  Color DrawColor() const;
  /// Tint applied by a Button (white when none drives this element).
  Color Tint() const;
  /// Whether the pointer at `world` hits this element: enabled, on an active object, a raycast
  /// target, inside its rotated and scaled rect.
  bool Raycast(Vec2 world) const;

  /// The button whose colour states tint this element (set by the button).
  void SetTintSource(Button* b);
  Button* TintSource() const { return tintSource_.Get(); }

 private:
  Weak<Button> tintSource_;
};

/// A degenerate transform (scale 0 while popping in) contains no point.
bool ContainsWorldPointSafe(const Object& o, Vec2 world);

}  // namespace qx
