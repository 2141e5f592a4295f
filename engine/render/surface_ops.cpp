/*
 * Reads and writes surface bytes directly, four to a pixel, with straight alpha. NewRgbaSurface
 * and ToRgba produce that layout, and the other functions rely on it without checking, so a
 * surface in another format has to go through ToRgba first. Resizing runs in two passes through
 * float buffers: TentTaps lists the weighted source samples for each output column and row, then
 * the image is filtered across and after that down.
 */
#include "engine/render/surface_ops.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qx {
namespace {

// Rows lie pitch bytes apart, which can be more than four times the width.
uint8_t* Row(SDL_Surface* s, int y) { return static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch; }

struct Tap {
  int index;
  float weight;
};

// For each output sample along one axis, the source samples and their weights (they sum to 1).
std::vector<std::vector<Tap>> TentTaps(int srcLen, int dstLen) {
  std::vector<std::vector<Tap>> taps(dstLen);
  float ratio = float(srcLen) / float(dstLen);
  // Shrinking widens the tent so that no source sample is skipped: 4 samples to 2 give a ratio and
  // support of 2. Enlarging keeps a radius of one sample, which is linear interpolation.
  float support = std::max(1.0f, ratio);
  for (int i = 0; i < dstLen; ++i) {
    float center = (i + 0.5f) * ratio;
    int lo = std::max(0, int(std::floor(center - support)));
    int hi = std::min(srcLen - 1, int(std::ceil(center + support)));
    float total = 0;
    for (int k = lo; k <= hi; ++k) {
      float w = 1.0f - std::fabs(k + 0.5f - center) / support;
      if (w <= 0) continue;
      taps[i].push_back({k, w});
      total += w;
    }
    if (taps[i].empty()) {
      taps[i].push_back({std::clamp(int(center), 0, srcLen - 1), 1.0f});
      total = 1;
    }
    // The tent is cut off at the ends, so the sum varies. For 4 to 2, output 0 gets 0.75, 0.75 and
    // 0.25, and dividing by 1.75 keeps the opacity from drifting.
    for (auto& t : taps[i]) t.weight /= total;
  }
  return taps;
}

}  // namespace

SurfacePtr NewRgbaSurface(int w, int h) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_RGBA32));
  if (s) {
    SDL_FillRect(s.get(), nullptr, 0);
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
  }
  return s;
}

SurfacePtr ToRgba(SDL_Surface* src) {
  SurfacePtr s(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0));
  if (s) SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
  return s;
}

SurfacePtr ResizeRgba(SDL_Surface* src, int w, int h) {
  SurfacePtr dst = NewRgbaSurface(w, h);
  if (!dst) return dst;
  int sw = src->w, sh = src->h;
  // The new surface is at least 1 by 1 whatever was asked, so the taps and buffers follow its real
  // size.
  w = dst->w;
  h = dst->h;
  // Premultiplied float copy of the source.
  std::vector<float> pre(size_t(sw) * sh * 4);
  for (int y = 0; y < sh; ++y) {
    const uint8_t* row = Row(src, y);
    for (int x = 0; x < sw; ++x) {
      float a = row[x * 4 + 3] / 255.0f;
      float* p = &pre[(size_t(y) * sw + x) * 4];
      for (int c = 0; c < 3; ++c) p[c] = row[x * 4 + c] * a;
      p[3] = a;
    }
  }
  auto xTaps = TentTaps(sw, w), yTaps = TentTaps(sh, h);
  std::vector<float> horiz(size_t(w) * sh * 4, 0.0f);
  for (int y = 0; y < sh; ++y) {
    for (int x = 0; x < w; ++x) {
      float* out = &horiz[(size_t(y) * w + x) * 4];
      for (const Tap& t : xTaps[x]) {
        const float* p = &pre[(size_t(y) * sw + t.index) * 4];
        for (int c = 0; c < 4; ++c) out[c] += p[c] * t.weight;
      }
    }
  }
  for (int y = 0; y < h; ++y) {
    uint8_t* row = Row(dst.get(), y);
    for (int x = 0; x < w; ++x) {
      float acc[4] = {0, 0, 0, 0};
      for (const Tap& t : yTaps[y]) {
        const float* p = &horiz[(size_t(t.index) * w + x) * 4];
        for (int c = 0; c < 4; ++c) acc[c] += p[c] * t.weight;
      }
      float a = acc[3];
      uint8_t* px = row + x * 4;
      // Undoes the premultiplying: an opaque 200 mixed equally with a clear pixel gives 100 at
      // alpha 0.5, hence 200 again.
      for (int c = 0; c < 3; ++c) px[c] = a > 0 ? uint8_t(std::clamp(acc[c] / a, 0.0f, 255.0f) + 0.5f) : 0;
      px[3] = uint8_t(std::clamp(a, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
  }
  return dst;
}

void BleedIntoClear(SDL_Surface* s) {
  // In place: only clear pixels change, and only visible ones are read.
  const int w = s->w, h = s->h;
  for (int y = 0; y < h; ++y) {
    uint8_t* row = Row(s, y);
    for (int x = 0; x < w; ++x) {
      if (row[x * 4 + 3] != 0) continue;
      int sum[3] = {0, 0, 0}, n = 0;
      for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny) {
        const uint8_t* near = Row(s, ny);
        for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) {
          const uint8_t* p = near + nx * 4;
          if (p[3] == 0) continue;
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
          ++n;
        }
      }
      if (n == 0) continue;
      for (int c = 0; c < 3; ++c) row[x * 4 + c] = uint8_t(sum[c] / n);
    }
  }
}

void CompositeOver(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  // A negative x skips source columns: at x = -3 drawing starts at dx 0, which reads source column
  // 3.
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(dst->w, x + src->w), y1 = std::min(dst->h, y + src->h);
  for (int dy = y0; dy < y1; ++dy) {
    uint8_t* d = Row(dst, dy);
    const uint8_t* s = Row(src, dy - y);
    for (int dx = x0; dx < x1; ++dx) {
      const uint8_t* sp = s + (dx - x) * 4;
      uint8_t* dp = d + dx * 4;
      float sa = sp[3] / 255.0f, da = dp[3] / 255.0f;
      // Leaves the target alone and also keeps oa above zero for the division below.
      if (sa <= 0) continue;
      float oa = sa + da * (1 - sa);
      for (int c = 0; c < 3; ++c) dp[c] = uint8_t((sp[c] * sa + dp[c] * da * (1 - sa)) / oa + 0.5f);
      dp[3] = uint8_t(oa * 255.0f + 0.5f);
    }
  }
}

// The caller keeps x and y inside the surface; nothing is checked here.
SDL_Color PixelAt(SDL_Surface* s, int x, int y) {
  const uint8_t* p = Row(s, y) + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

}  // namespace qx
