#pragma once
// Pictures that stay where they are, resampled once at output size: a software GL driver spends
// most of a frame filtering textures drawn smaller than they were made (four texel fetches per
// pixel), but fetches one texel per pixel from a picture drawn pixel for pixel. Each still
// picture is drawn once, smoothly, into one big texture at exactly the offset within a pixel it
// has on screen, and from then on copied from there, pixel for pixel: the same picture (soft edges
// may differ by a level or two of rounding).
#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"

namespace qx {

/// Places rectangles in a fixed area on shelves (rows), each with `pad` free pixels around it.
class AtlasPacker {
 public:
  AtlasPacker(int width, int height, int pad) : w_(width), h_(height), pad_(pad) {}
  /// Where a w × h rectangle goes (its top-left corner, inside its padding); false when it does not fit.
  bool Insert(int w, int h, SDL_Point& at);
  void Reset();

 private:
  struct Shelf {
    int y, h, x;  // top, height and used width, padding included
  };
  std::vector<Shelf> shelves_;
  int w_, h_, pad_, bottom_ = 0;
};

class ResampleAtlas {
 public:
  static constexpr int kSide = 2048;    // atlas pixels a side (less if the renderer cannot)
  static constexpr int kMaxSide = 512;  // larger pictures are drawn from their own textures

  /// Where a resampled picture is: its pixels at (x, y) in the atlas, w × h of them, drawn with
  /// their top-left corner at output pixel (left, top).
  struct Slot {
    int x = 0, y = 0, w = 0, h = 0;
    int left = 0, top = 0;
  };

  ResampleAtlas() = default;
  ~ResampleAtlas();
  ResampleAtlas(const ResampleAtlas&) = delete;
  ResampleAtlas& operator=(const ResampleAtlas&) = delete;

  /// Resamples the pictures of `list` drawn the same way (same texture, source, size and offset
  /// within a pixel) in the frame before too: something moving changes every frame and stays
  /// out. Full, it starts again with this frame's pictures. Call before drawing the frame: it
  /// switches the render target and back.
  void Prepare(SDL_Renderer* renderer, const DrawList& list);
  /// Where the command's picture is resampled; false when it is drawn from its own texture.
  bool Find(const DrawCmd& cmd, Slot& out) const;
  /// Null until a picture went in (or when the renderer cannot draw into textures).
  SDL_Texture* texture() const { return texture_; }
  int side() const { return side_; }
  /// Forgets what the atlas holds (the renderer may have lost its pixels).
  void Forget();
  size_t size() const { return slots_.size(); }

 private:
  struct Key {
    uint64_t id;
    SDL_Rect src;
    float w, h, fx, fy;  // drawn size and offset within a pixel
    uint8_t flip;
    bool operator==(const Key& o) const;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  static bool KeyFor(const DrawCmd& c, Key& key, Slot& place);
  bool Create(SDL_Renderer* r);
  void Restart(SDL_Renderer* r);
  bool Resample(SDL_Renderer* r, const DrawCmd& c, const Key& key, const Slot& place);

  SDL_Texture* texture_ = nullptr;
  SDL_Renderer* owner_ = nullptr;
  int side_ = 0;
  bool broken_ = false, clean_ = false;
  AtlasPacker packer_{0, 0, 1};
  std::unordered_map<Key, Slot, KeyHash> slots_;
  std::unordered_map<Key, long, KeyHash> seen_;  // last frame each way of drawing was used
  std::vector<SDL_Vertex> vertices_;
  long frame_ = 0, restarted_ = -1000;
};

}  // namespace qx
