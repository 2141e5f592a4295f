#include "engine/render/sprite_raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/shape_raster.h"
#include "engine/render/text_raster.h"

namespace qx {
namespace {

int Pixels(float units, float scale) { return std::max(1, int(std::lround(units * scale))); }

SurfacePtr Fail(const std::string& label, const std::string& what, std::string& error) {
  error = "sprite '" + label + "': " + what;
  return nullptr;
}

SurfacePtr Draw(const SpriteDef& def, const SpriteManifest& manifest, const std::string& label, float scale,
                std::string& error);

SurfacePtr DrawEmoji(const SpriteDef& def, const std::string& label, float scale, std::string& error) {
  SurfacePtr strike;
  std::string why;
  if (!TextRaster::RenderEmoji(def.emoji, strike, why)) return Fail(label, why, error);
  int w = Pixels(def.size.x, scale), h = Pixels(def.size.y, scale);
  if (strike->w == w && strike->h == h) return strike;
  // Fit the strike into the size without distorting it.
  float fit = std::min(float(w) / strike->w, float(h) / strike->h);
  int fw = std::max(1, int(std::lround(strike->w * fit))), fh = std::max(1, int(std::lround(strike->h * fit)));
  SurfacePtr scaled = ResizeRgba(strike.get(), fw, fh);
  SurfacePtr out = NewRgbaSurface(w, h);
  if (!scaled || !out) return Fail(label, std::string("cannot allocate: ") + SDL_GetError(), error);
  CompositeOver(out.get(), scaled.get(), (w - fw) / 2, (h - fh) / 2);
  return out;
}

SurfacePtr DrawPng(const SpriteDef& def, const std::string& label, float scale, std::string& error) {
  SurfacePtr loaded(IMG_Load(def.pngPath.c_str()));
  if (!loaded) return Fail(label, def.pngPath + ": cannot load: " + IMG_GetError(), error);
  SurfacePtr rgba = ToRgba(loaded.get());
  if (!rgba) return Fail(label, def.pngPath + ": cannot convert: " + SDL_GetError(), error);
  Vec2 size = def.size.x > 0 ? def.size : Vec2{float(rgba->w), float(rgba->h)};
  int w = Pixels(size.x, scale), h = Pixels(size.y, scale);
  if (rgba->w == w && rgba->h == h) return rgba;
  return ResizeRgba(rgba.get(), w, h);
}

SurfacePtr DrawLayers(const SpriteDef& def, const SpriteManifest& manifest, const std::string& label, float scale,
                      std::string& error) {
  SurfacePtr out = NewRgbaSurface(Pixels(def.size.x, scale), Pixels(def.size.y, scale));
  if (!out) return Fail(label, std::string("cannot allocate: ") + SDL_GetError(), error);
  for (size_t i = 0; i < def.layers.size(); ++i) {
    const SpriteLayer& layer = def.layers[i];
    const SpriteDef* part = layer.sprite.empty() ? &layer.def : manifest.Find(layer.sprite);
    std::string partLabel = layer.sprite.empty() ? label + ".layers[" + std::to_string(i) + "]" : layer.sprite;
    if (!part) return Fail(label, "layers[" + std::to_string(i) + "]: unknown sprite '" + layer.sprite + "'", error);
    SurfacePtr picture = Draw(*part, manifest, partLabel, scale * layer.scale, error);
    if (!picture) return nullptr;
    // Centred on the sprite, then moved by the offset (y up).
    float cx = out->w * 0.5f + layer.offset.x * scale, cy = out->h * 0.5f - layer.offset.y * scale;
    CompositeOver(out.get(), picture.get(), int(std::lround(cx - picture->w * 0.5f)),
                  int(std::lround(cy - picture->h * 0.5f)));
  }
  return out;
}

SurfacePtr Draw(const SpriteDef& def, const SpriteManifest& manifest, const std::string& label, float scale,
                std::string& error) {
  switch (def.kind) {
    case SpriteKind::Shape: {
      SurfacePtr s = RasterizeShape(def.shape, def.size, scale);
      return s ? std::move(s) : Fail(label, std::string("cannot allocate: ") + SDL_GetError(), error);
    }
    case SpriteKind::Emoji:
      return DrawEmoji(def, label, scale, error);
    case SpriteKind::Png:
      return DrawPng(def, label, scale, error);
    case SpriteKind::Layers:
      return DrawLayers(def, manifest, label, scale, error);
  }
  return Fail(label, "unknown kind", error);
}

}  // namespace

SurfacePtr RasterizeSprite(const SpriteDef& def, const SpriteManifest& manifest, std::string& error, float scale) {
  if (!(scale > 0)) return Fail(def.name, "scale must be positive", error);
  return Draw(def, manifest, def.name, scale, error);
}

}  // namespace qx
