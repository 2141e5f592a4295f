/*
 * Works out an element's final colour and whether a pointer hits it. Tint comes from an assigned
 * button or one on the same object.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace qx {

static Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color Graphic::Tint() const {
  Button* b = tintSource_.Get();
  if (!b) b = object().GetComponent<Button>();
  // A button that tints another graphic leaves this one white.
  if (!b || !b->enabled() || b->TargetGraphic() != this) return Color::White();
  return b->CurrentTint();
}

Color Graphic::DrawColor() const {
  Color c = Multiply(color, Tint());
  c.a *= CanvasGroup::GroupAlpha(object());
  return c;
}

void Graphic::SetTintSource(Button* b) { tintSource_.Reset(b); }

bool ContainsWorldPointSafe(const Object& o, Vec2 world) {
  Affine m = o.LocalToWorld();
  float det = m.a * m.d - m.b * m.c;
  // Scale 0.5 on both axes gives 0.25 and passes; scale 0 gives 0. NaN needs its own test, because
  // comparing it with the limit is false.
  if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return false;
  return o.ContainsWorldPoint(world);
}

bool Graphic::Raycast(Vec2 world) const {
  if (!raycastTarget || !isActiveAndEnabled()) return false;
  if (!CanvasGroup::GroupBlocksRaycasts(object())) return false;
  return ContainsWorldPointSafe(object(), world);
}

}  // namespace qx
