#pragma once
// Draws the scene tree with SDL_Renderer: parents under children, siblings in list order, the
// 1080 × 1920 canvas letterboxed into the output (black bars).
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/render/sprite_manifest.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/engine.h"

namespace qx {

class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer();
  /// Clears the output and draws the scene, then the persistent objects on top.
  void Draw(Engine& engine);
  /// A line of text over everything, in canvas units (toasts, the help overlay).
  void DrawOverlayText(const std::string& text, Vec2 canvasCenter, float size, Color color, float wrapWidth = 0);
  /// A filled rectangle in canvas units.
  void FillCanvasRect(Rect r, Color c);
  /// Canvas → output pixels (y flipped).
  SDL_FRect ToScreen(Rect canvas) const;
  SDL_FPoint ToScreen(Vec2 canvas) const;
  float Scale() const { return scale_; }
  TextureCache& textures() { return *cache_; }
  const SpriteManifest& manifest() const { return manifest_; }
  /// Background colour behind the scene (the bars stay black).
  Color background{0.98f, 0.96f, 0.90f, 1};

 private:
  void UpdateViewport();
  void DrawObject(Object& o);
  SDL_Renderer* sdl_;
  SpriteManifest manifest_;
  std::unique_ptr<TextureCache> cache_;
  float scale_ = 1, offsetX_ = 0, offsetY_ = 0;
  int outW_ = 1080, outH_ = 1920;
};

}  // namespace qx
