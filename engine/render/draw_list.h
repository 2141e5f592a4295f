#pragma once
// One frame's drawing as plain commands: recorded from the scene, compared with the last frame's
// list (a still screen records the same list and need not be drawn again), then submitted.
#include <SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace qx {

class ResampleAtlas;

struct DrawCmd {
  SDL_Texture* texture = nullptr;  // null: a filled rectangle in `color`
  uint64_t textureId = 0;          // identifies the texture's pixels (pointers may be reused)
  SDL_Rect src{};                  // texture pixels; w == 0: the whole texture
  SDL_FRect dst{};                 // output pixels
  float angle = 0;                 // degrees clockwise
  SDL_FPoint pivot{};              // rotation centre relative to dst; used when hasPivot
  bool hasPivot = false;
  bool opaque = false;                         // covers dst completely with opaque pixels
  uint8_t flip = 0;                            // SDL_RendererFlip bits
  uint8_t r = 255, g = 255, b = 255, a = 255;  // colour mod and alpha (fill colour for rectangles)
  int textureW = 0, textureH = 0;              // texture pixels (for batched drawing)

  bool operator==(const DrawCmd& o) const;
  /// The output pixels the command can touch (turned any way about its pivot when rotated).
  SDL_FRect Bounds() const;
};

/// The command's quad as two triangles, in its colour, turned about its pivot, with texture
/// coordinates for its source rectangle.
void AppendQuad(const DrawCmd& cmd, std::vector<SDL_Vertex>& out);

class DrawList {
 public:
  /// Starts a frame for an output of `w` × `h` pixels.
  void Begin(int w, int h);
  /// Adds a command unless it cannot be seen (outside the output, zero size or fully transparent).
  void Add(const DrawCmd& cmd);
  /// Drops what a later opaque, unrotated command covering all of `area` hides inside it.
  void CullHidden(const SDL_FRect& area);
  /// Draws the commands (the caller clears first). `batched`: runs of commands on one texture (or
  /// of filled rectangles) go to the renderer as one geometry call each, which GPU drivers draw
  /// far faster than one call per picture; the software renderer rasterises geometry differently
  /// from copies, so screenshots of it draw one call per command. With an `atlas` (batched only),
  /// the pictures it holds are copied from it pixel for pixel. `wholePixels` (unbatched): unturned
  /// commands are drawn over whole pixels, their edges rounded, so pieces that meet leave no gap.
  void Submit(SDL_Renderer* renderer, bool batched = false, const ResampleAtlas* atlas = nullptr,
              bool wholePixels = false) const;
  bool operator==(const DrawList& o) const { return w_ == o.w_ && h_ == o.h_ && cmds_ == o.cmds_; }
  const std::vector<DrawCmd>& commands() const { return cmds_; }
  void Swap(DrawList& o) {
    cmds_.swap(o.cmds_);
    std::swap(w_, o.w_);
    std::swap(h_, o.h_);
  }

 private:
  std::vector<DrawCmd> cmds_;
  mutable std::vector<SDL_Vertex> vertices_;
  int w_ = 0, h_ = 0;
};

}  // namespace qx
