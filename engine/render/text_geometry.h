#pragma once
// Where the parts of a text element land when the renderer draws it, in world units, so that
// game code can place things against the words themselves.
#include "engine/core/math.h"

namespace qx {

class Text;

/// The end of a text's last line as drawn.
struct TextLineEnd {
  Vec2 point;            ///< just after the last character, halfway up the line
  float fontSize = 0;    ///< the size the text is drawn at (best fit may have made it smaller)
  float lineHeight = 0;  ///< from one line to the next
};

/// Lays the text out as the renderer does (wrapping, best fit, alignment) for an upright object.
/// False when there is nothing to lay out or no font to do it with.
bool LastLineEnd(const Text& text, TextLineEnd& out);

}  // namespace qx
