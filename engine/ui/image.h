#pragma once
// A sprite drawn in the object's rect: tinted, optionally sliced or partly filled.
#include <functional>
#include <string>

#include "engine/scene/registry.h"
#include "engine/ui/graphic.h"

namespace qx {

enum class ImageType { Simple, Sliced, Filled };
/// Filled images: Horizontal fills from the left, Vertical from the bottom, Radial360 clockwise
/// from the top.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  SpriteRef sprite;
  ImageType type = ImageType::Simple;
  /// Draw the sprite at its own aspect ratio, fitted inside the rect.
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;  ///< 0..1, used by Filled images

  static void Bind(Binder& b);
  void Accept(GraphicVisitor& visitor) override { visitor.Visit(*this); }

  /// Swaps the sprite; an unknown name is logged and still set, so the miss shows on screen.
  void SetSprite(const std::string& name);
  /// Resizes the object to the sprite's own size, as the engine's renderer knows it (nothing
  /// without a sprite or a renderer).
  void SetNativeSize();
  float FillAmount() const;
};

}  // namespace qx

QX_ENUM_NAMES(qx::ImageType, "Simple", "Sliced", "Filled");
QX_ENUM_NAMES(qx::FillMethod, "Horizontal", "Vertical", "Radial360");
