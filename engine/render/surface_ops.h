#pragma once
// RGBA32 surfaces (straight alpha, bytes R G B A) and the few operations the rasterisers share.
#include <SDL.h>

#include <memory>

namespace qx {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
/// Owns a surface; `.release()` hands it on.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A transparent RGBA32 surface; null (with SDL_GetError) when it cannot be allocated.
SurfacePtr NewRgbaSurface(int w, int h);
/// A copy of `src` in RGBA32 (colour keys become transparent).
SurfacePtr ToRgba(SDL_Surface* src);
/// A resampled copy of an RGBA32 surface: a tent filter in premultiplied alpha, so transparent
/// pixels never bleed a dark fringe into the edges.
SurfacePtr ResizeRgba(SDL_Surface* src, int w, int h);
/// Gives each clear pixel next to a visible one the mean colour of those neighbours (it stays clear),
/// so that a texture scaled with linear filtering has no dark fringe along its edges.
void BleedIntoClear(SDL_Surface* s);
/// Draws `src` over `dst` (both RGBA32) with its top-left corner at (x, y), clipped to `dst`.
void CompositeOver(SDL_Surface* dst, SDL_Surface* src, int x, int y);
/// Reads one pixel of an RGBA32 surface (for tests and checks).
SDL_Color PixelAt(SDL_Surface* s, int x, int y);

}  // namespace qx
