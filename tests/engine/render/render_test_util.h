#pragma once
// Shared helpers of the render tests: SDL on the dummy video driver, scratch folders, pixel sums.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/surface_ops.h"

namespace qx::test {

/// SDL video on the dummy driver, started once for the whole test binary.
inline bool StartSdlVideo() {
  static bool ok = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    return SDL_Init(SDL_INIT_VIDEO) == 0;
  }();
  return ok;
}

/// A fresh scratch folder for one test (emptied on each run, so runs do not pile up).
inline std::string ScratchDir(const std::string& name) {
  auto dir = std::filesystem::temp_directory_path() / "qx_render_test" / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

/// Sum of alpha over the surface in whole pixels (a fully covered pixel counts 1).
inline double CoveredArea(SDL_Surface* s) {
  double sum = 0;
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) sum += PixelAt(s, x, y).a / 255.0;
  }
  return sum;
}

/// Pixels of two same-size pictures where a colour channel differs by more than `tolerance`.
inline int PixelsDiffering(SDL_Surface* a, SDL_Surface* b, int tolerance) {
  int bad = 0;
  for (int y = 0; y < a->h; ++y) {
    for (int x = 0; x < a->w; ++x) {
      SDL_Color p = PixelAt(a, x, y), q = PixelAt(b, x, y);
      if (std::abs(p.r - q.r) > tolerance || std::abs(p.g - q.g) > tolerance || std::abs(p.b - q.b) > tolerance) ++bad;
    }
  }
  return bad;
}

/// Writes a small PNG whose pixel (x, y) is `left` for x < w / 2 and `right` otherwise.
inline void WriteTwoColourPng(const std::string& path, int w, int h, SDL_Color left, SDL_Color right) {
  SurfacePtr s = NewRgbaSurface(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      SDL_Color c = x < w / 2 ? left : right;
      uint8_t* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
  }
  ASSERT_EQ(IMG_SavePNG(s.get(), path.c_str()), 0) << IMG_GetError();
}

}  // namespace qx::test
