#pragma once
// Screenshots: the renderer's current picture read back and saved as PNG.
#include <SDL.h>

#include <string>

#include "engine/render/surface_ops.h"

namespace qx {

/// The pixels drawn so far on the renderer's target (the window, or the target texture if one is
/// set), as an opaque RGBA32 surface of the whole output. Call it before SDL_RenderPresent. Outside a
/// letterboxed viewport the picture is black. Null on failure, with `error`.
SurfacePtr ReadRenderPixels(SDL_Renderer* renderer, std::string& error);

/// Saves ReadRenderPixels as a PNG file. False with `error` naming the file when it cannot be written.
bool SaveScreenshot(SDL_Renderer* renderer, const std::string& pngPath, std::string& error);

}  // namespace qx
