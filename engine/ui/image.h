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

  /// Swaps the sprite; an unknown name is logged and still set, so the miss shows on screen.
  void SetSprite(const std::string& name);
  /// Resizes the object to the sprite's own size (nothing without a sprite or size hook).
  void SetNativeSize();
  float FillAmount() const;

  /// Size of a sprite in canvas units; the renderer sets it (the UI does not know textures).
  /// Returns (0, 0) for an unknown sprite.
  using NativeSizeFn = std::function<Vec2(const std::string& sprite)>;
  static NativeSizeFn& NativeSizeHook();
};

}  // namespace qx

QX_ENUM_NAMES(qx::ImageType, "Simple", "Sliced", "Filled");
QX_ENUM_NAMES(qx::FillMethod, "Horizontal", "Vertical", "Radial360");
