/*
 * Finds where a text's last line ends by laying it out with the renderer's style, then placing the
 * measured block inside the object's world-space box.
 */
#include "engine/render/text_geometry.h"

#include <cmath>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text_raster.h"
#include "engine/ui/text.h"

namespace qx {

bool LastLineEnd(const Text& text, TextLineEnd& out) {
  const Object* o = text.gameObject();
  if (!o || text.text.empty()) return false;
  Rect local = o->LocalRect();
  Vec2 scale = o->LossyScale();
  // A mirrored object has a negative scale; the box still needs positive sides.
  Vec2 box{std::fabs(local.w * scale.x), std::fabs(local.h * scale.y)};
  TextStyle style = Renderer::StyleForText(text, box, std::fabs(scale.y));
  TextLines laid;
  std::string error;
  if (!TextRaster::Lines(text.text, style, laid, error) || laid.widths.empty()) return false;
  const TextMetrics& m = laid.metrics;
  Vec2 at = PlaceTextBlock({float(m.width), float(m.height)}, box, HAlign(text.HorizontalAlign()),
                           VAlign(text.VerticalAlign()));
  // Only the centre takes the full transform; the box around it stays axis-aligned.
  Vec2 centre = o->LocalToWorld().Apply(local.Center());
  Vec2 blockLowerLeft = centre - box * 0.5f + at;
  float last = float(laid.widths.back());
  float free = float(m.width) - last;  // room beside the last line inside the block
  // With a block 200 wide and a last line of 120, centring starts the line at 40, so it ends at
  // 160.
  float lineLeft = text.HorizontalAlign() == 0 ? 0 : text.HorizontalAlign() == 1 ? free / 2 : free;
  out.point = {blockLowerLeft.x + lineLeft + last, blockLowerLeft.y + m.lineHeight * 0.5f};
  out.fontSize = style.size;
  out.lineHeight = float(m.lineHeight);
  return true;
}

}  // namespace qx
