/*
 * Registers the text component, sets its defaults and binds its fields by name.
 */
#include "engine/ui/text.h"

namespace qx {

QX_COMPONENT(Text);

Text::Text() {
  color = {0.196f, 0.196f, 0.196f, 1};  // dark grey reads on the game's light cards
  // Graphic starts as a raycast target; off, a label does not block what lies behind it.
  raycastTarget = false;
}

void Text::Bind(Binder& b) {
  b.Field("text", &Text::text)
      .Field("font", &Text::font)
      .Field("fontSize", &Text::fontSize)
      .Field("color", &Text::color)
      .Field("alignment", &Text::alignment)
      .Field("wrap", &Text::wrap)
      .Field("lineSpacing", &Text::lineSpacing)
      .Field("bestFit", &Text::bestFit)
      .Field("raycastTarget", &Text::raycastTarget)
      .Method("SetText", &Text::SetText);
}

}  // namespace qx
