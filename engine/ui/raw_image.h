#pragma once
// A texture drawn through a uv rectangle: scrolling or cropped backgrounds.
#include "engine/scene/registry.h"
#include "engine/ui/graphic.h"

namespace qx {

class RawImage : public Graphic {
 public:
  SpriteRef texture;
  /// Part of the texture shown, in 0..1 texture units (x, y lower-left); values past 1 repeat.
  Rect uvRect{0, 0, 1, 1};

  static void Bind(Binder& b);
  void Accept(GraphicVisitor& visitor) override { visitor.Visit(*this); }
  void SetTexture(const std::string& name) { texture.name = name; }
};

}  // namespace qx
