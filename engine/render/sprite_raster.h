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
/// An emoji with a vector picture (emoji/<code points>.svg of the asset folder, made at build time) is drawn from
/// it at the requested size, sharp however large; one whose SVG the loader cannot draw may come as
/// square PNGs of the same artwork (<code points>.<side>.png), the smallest at least as large as
/// the picture scaled down to it; otherwise from the emoji font's strike.
SurfacePtr RasterizeSprite(const SpriteDef& def, const SpriteManifest& manifest, std::string& error, float scale = 1);

/// The vector picture's file for an emoji drawn `side` pixels square ("" when there is none), looked
/// up in the manifest's emoji folder: its SVG, else its smallest PNG at least that side, else its
/// largest.
std::string VectorEmojiPath(const SpriteManifest& manifest, const std::string& emoji, int side = 0);
/// Whether the sprite, or any of its layers, is an emoji drawn from a vector picture (SVG or PNGs).
bool HasVectorEmoji(const SpriteDef& def, const SpriteManifest& manifest, int depth = 0);

}  // namespace qx
