#pragma once
// A UTF-8 text drawn in the object's rect.
#include <string>

#include "engine/scene/registry.h"
#include "engine/ui/graphic.h"

namespace qx {

enum class FontStyle { Regular, Bold };
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

class Text : public Graphic {
 public:
  Text();
  std::string text;
  FontStyle font = FontStyle::Regular;
  int fontSize = 56;  ///< canvas units
  TextAnchor alignment = TextAnchor::MiddleCenter;
  /// Break lines at the rect's width; off, lines run past it.
  bool wrap = true;
  float lineSpacing = 1;
  /// A text too big for its rect (a word wider than it, or more lines than it holds) is drawn
  /// smaller until it fits, down to kBestFitFloor of its size.
  bool bestFit = true;
  static constexpr float kBestFitFloor = 0.45f;

  static void Bind(Binder& b);
  void Accept(GraphicVisitor& visitor) override { visitor.Visit(*this); }
  void SetText(const std::string& t) { text = t; }

  /// 0 left, 1 centre, 2 right.
  int HorizontalAlign() const { return int(alignment) % 3; }
  /// 0 top, 1 middle, 2 bottom.
  int VerticalAlign() const { return int(alignment) / 3; }
};

}  // namespace qx

QX_ENUM_NAMES(qx::FontStyle, "regular", "bold");
QX_ENUM_NAMES(qx::TextAnchor, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
              "LowerLeft", "LowerCenter", "LowerRight");
