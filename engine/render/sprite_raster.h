#pragma once
// Turns a manifest sprite (shape, emoji, PNG or layers) into an RGBA32 picture. Sprites are drawn
// once and cached as textures (texture_cache.h).
#include <string>

#include "engine/render/sprite_manifest.h"
#include "engine/render/surface_ops.h"

namespace qx {

/// Draws `def` at `scale` pixels per sprite unit: round(size * scale) pixels, or for a PNG without a
/// "size" its own pixel size times `scale`. An emoji keeps its shape, centred in its size; a PNG with
/// a "size" is stretched to it. `manifest` resolves layer references. Null on failure, with
/// `error` naming the sprite (a missing PNG, an emoji the font lacks, a missing emoji font).
/// An emoji with a vector picture (assets/emoji/<code points>.svg, made at build time) is drawn from
/// it at the requested size, sharp however large; otherwise from the emoji font's strike.
SurfacePtr RasterizeSprite(const SpriteDef& def, const SpriteManifest& manifest, std::string& error, float scale = 1);

/// The vector picture's file for an emoji ("" when there is none), looked up under the asset root.
std::string VectorEmojiPath(const std::string& emoji);
/// Whether the sprite, or any of its layers, is an emoji drawn from a vector picture.
bool HasVectorEmoji(const SpriteDef& def, const SpriteManifest& manifest, int depth = 0);

}  // namespace qx
