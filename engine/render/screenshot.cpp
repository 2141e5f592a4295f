/*
 * Reads back what the renderer has drawn and, on request, writes it to disk as a PNG.
 * SaveScreenshot is a thin wrapper over ReadRenderPixels, whose error text it passes on untouched.
 */
#include "engine/render/screenshot.h"

#include <SDL_image.h>

namespace qx {

SurfacePtr ReadRenderPixels(SDL_Renderer* renderer, std::string& error) {
  if (!renderer) {
    error = "screenshot: no renderer";
    return nullptr;
  }
  int w = 0, h = 0;
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  // A target texture has a size of its own, so the output size is asked for only when no target is
  // set.
  int sized = target ? SDL_QueryTexture(target, nullptr, nullptr, &w, &h) : SDL_GetRendererOutputSize(renderer, &w, &h);
  if (sized != 0 || w <= 0 || h <= 0) {
    error = std::string("screenshot: cannot get the output size: ") + SDL_GetError();
    return nullptr;
  }
  SurfacePtr pixels = NewRgbaSurface(w, h);
  if (!pixels) {
    error = std::string("screenshot: cannot allocate: ") + SDL_GetError();
    return nullptr;
  }
  // The whole output, so a letterboxed viewport lands where it shows on screen.
  SDL_Rect all{0, 0, w, h};
  if (SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch) != 0) {
    error = std::string("screenshot: cannot read the pixels: ") + SDL_GetError();
    return nullptr;
  }
  // Screens are opaque; some targets leave alpha undefined.
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by pitch, as a surface may pad them past w * 4 bytes; in RGBA32 the fourth
    // byte is alpha.
    uint8_t* row = static_cast<uint8_t*>(pixels->pixels) + size_t(y) * pixels->pitch;
    for (int x = 0; x < w; ++x) row[x * 4 + 3] = 255;
  }
  return pixels;
}

bool SaveScreenshot(SDL_Renderer* renderer, const std::string& pngPath, std::string& error) {
  SurfacePtr pixels = ReadRenderPixels(renderer, error);
  if (!pixels) return false;
  if (IMG_SavePNG(pixels.get(), pngPath.c_str()) != 0) {
    error = pngPath + ": cannot write the screenshot: " + IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace qx
