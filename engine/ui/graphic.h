#pragma once
// Base of the drawn UI elements (Image, RawImage, Text): colour and whether it catches pointers.
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace qx {

class Button;
class Image;
class RawImage;
class Text;

/// What draws the drawn elements: one call per kind.
class GraphicVisitor {
 public:
  virtual ~GraphicVisitor() = default;
  virtual void Visit(Image& image) = 0;
  virtual void Visit(RawImage& image) = 0;
  virtual void Visit(Text& text) = 0;
};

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

  Graphic* AsGraphic() override { return this; }
  /// Calls the visitor's method for this element's kind.
  virtual void Accept(GraphicVisitor& visitor) = 0;

  /// The button whose colour states tint this element (set by the button).
  void SetTintSource(Button* b);
  Button* TintSource() const { return tintSource_.Get(); }

 private:
  Weak<Button> tintSource_;
};

/// A degenerate transform (scale 0 while popping in) contains no point.
bool ContainsWorldPointSafe(const Object& o, Vec2 world);

}  // namespace qx
