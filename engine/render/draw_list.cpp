#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/resample_atlas.h"

namespace qx {

bool DrawCmd::operator==(const DrawCmd& o) const {
  return textureId == o.textureId && texture == o.texture && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w &&
         src.h == o.src.h && dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h &&
         angle == o.angle && hasPivot == o.hasPivot && (!hasPivot || (pivot.x == o.pivot.x && pivot.y == o.pivot.y)) &&
         flip == o.flip && r == o.r && g == o.g && b == o.b && a == o.a;
}

SDL_FRect DrawCmd::Bounds() const {
  if (angle == 0) return dst;
  float cx = dst.x + (hasPivot ? pivot.x : dst.w * 0.5f);
  float cy = dst.y + (hasPivot ? pivot.y : dst.h * 0.5f);
  float reach = std::hypot(std::fmax(std::fabs(cx - dst.x), std::fabs(dst.x + dst.w - cx)),
                           std::fmax(std::fabs(cy - dst.y), std::fabs(dst.y + dst.h - cy)));
  return {cx - reach, cy - reach, 2 * reach, 2 * reach};
}

void DrawList::Begin(int w, int h) {
  cmds_.clear();
  w_ = w;
  h_ = h;
}

void DrawList::Add(const DrawCmd& c) {
  if (c.a == 0 || !(c.dst.w > 0) || !(c.dst.h > 0)) return;
  SDL_FRect b = c.Bounds();
  if (b.x + b.w <= 0 || b.y + b.h <= 0 || b.x >= float(w_) || b.y >= float(h_)) return;
  cmds_.push_back(c);
}

void DrawList::CullHidden(const SDL_FRect& area) {
  // The last cover wins: everything before it that lies inside the area is hidden.
  for (size_t i = cmds_.size(); i-- > 0;) {
    const DrawCmd& c = cmds_[i];
    constexpr float e = 0.5f;  // float placement of full-screen pictures lands within half a pixel
    bool covers = c.opaque && c.a == 255 && c.angle == 0 && c.dst.x <= area.x + e && c.dst.y <= area.y + e &&
                  c.dst.x + c.dst.w >= area.x + area.w - e && c.dst.y + c.dst.h >= area.y + area.h - e;
    if (!covers) continue;
    size_t kept = 0;
    for (size_t j = 0; j < i; ++j) {
      const DrawCmd& d = cmds_[j];
      bool inside = d.angle == 0 && d.dst.x >= area.x && d.dst.y >= area.y && d.dst.x + d.dst.w <= area.x + area.w &&
                    d.dst.y + d.dst.h <= area.y + area.h;
      if (!inside) cmds_[kept++] = d;
    }
    cmds_.erase(cmds_.begin() + long(kept), cmds_.begin() + long(i));
    return;
  }
}

namespace {

// The pixels whose centres the rectangle covers: edges rounded, so rectangles that meet (the
// pieces of a nine-slice) meet on the output too. SDL's software renderer truncates the corner and
// the size apart, which can leave a pixel's gap between neighbours at a scale below 1.
SDL_FRect OnWholePixels(const SDL_FRect& d) {
  const float x0 = std::round(d.x), y0 = std::round(d.y);
  return {x0, y0, std::round(d.x + d.w) - x0, std::round(d.y + d.h) - y0};
}

void Draw(SDL_Renderer* r, const DrawCmd& c, bool wholePixels) {
  const SDL_FRect dst = wholePixels && c.angle == 0 ? OnWholePixels(c.dst) : c.dst;
  if (!(dst.w > 0) || !(dst.h > 0)) return;
  if (!c.texture) {
    SDL_SetRenderDrawBlendMode(r, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r, &dst);
    return;
  }
  SDL_SetTextureColorMod(c.texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(c.texture, c.a);
  SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
  const SDL_Rect* src = c.src.w > 0 ? &c.src : nullptr;
  if (c.angle == 0 && !c.flip)
    SDL_RenderCopyF(r, c.texture, src, &dst);
  else
    SDL_RenderCopyExF(r, c.texture, src, &dst, c.angle, c.hasPivot ? &c.pivot : nullptr, SDL_RendererFlip(c.flip));
}

}  // namespace

void AppendQuad(const DrawCmd& c, std::vector<SDL_Vertex>& out) {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  if (c.texture && c.textureW > 0 && c.textureH > 0 && c.src.w > 0) {
    u0 = float(c.src.x) / c.textureW;
    v0 = float(c.src.y) / c.textureH;
    u1 = float(c.src.x + c.src.w) / c.textureW;
    v1 = float(c.src.y + c.src.h) / c.textureH;
  }
  if (c.flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
  if (c.flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
  SDL_FPoint p[4] = {{c.dst.x, c.dst.y},
                     {c.dst.x + c.dst.w, c.dst.y},
                     {c.dst.x + c.dst.w, c.dst.y + c.dst.h},
                     {c.dst.x, c.dst.y + c.dst.h}};
  if (c.angle != 0) {
    // Clockwise on screen (y down), as SDL_RenderCopyEx turns.
    float cx = c.dst.x + (c.hasPivot ? c.pivot.x : c.dst.w * 0.5f);
    float cy = c.dst.y + (c.hasPivot ? c.pivot.y : c.dst.h * 0.5f);
    double rad = c.angle * M_PI / 180.0;
    float cs = float(std::cos(rad)), sn = float(std::sin(rad));
    for (SDL_FPoint& q : p) {
      float dx = q.x - cx, dy = q.y - cy;
      q = {cx + dx * cs - dy * sn, cy + dx * sn + dy * cs};
    }
  }
  SDL_Color col{c.r, c.g, c.b, c.a};
  SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  for (int k : {0, 1, 2, 0, 2, 3}) out.push_back({p[k], col, uv[k]});
}

void DrawList::Submit(SDL_Renderer* r, bool batched, const ResampleAtlas* atlas, bool wholePixels) const {
  size_t i = 0;
  // A first fill over the whole output is a clear, which drivers do far faster than a drawn rectangle.
  if (!cmds_.empty() && !cmds_[0].texture && cmds_[0].a == 255 && cmds_[0].dst.x <= 0.5f && cmds_[0].dst.y <= 0.5f &&
      cmds_[0].dst.x + cmds_[0].dst.w >= w_ - 0.5f && cmds_[0].dst.y + cmds_[0].dst.h >= h_ - 0.5f) {
    SDL_SetRenderDrawColor(r, cmds_[0].r, cmds_[0].g, cmds_[0].b, 255);
    SDL_RenderClear(r);
    i = 1;
  }
  if (!batched) {
    for (; i < cmds_.size(); ++i) Draw(r, cmds_[i], wholePixels);
    return;
  }
  SDL_Texture* sheet = atlas ? atlas->texture() : nullptr;
  ResampleAtlas::Slot slot;
  // The texture a command draws from: the atlas when it holds the picture as drawn here.
  auto source = [&](const DrawCmd& c) { return sheet && atlas->Find(c, slot) ? sheet : c.texture; };
  while (i < cmds_.size()) {
    SDL_Texture* t = source(cmds_[i]);
    // Opaque fills go unblended, which is the same and cheaper for a software driver.
    const bool solid = !t && cmds_[i].a == 255;
    vertices_.clear();
    for (; i < cmds_.size() && source(cmds_[i]) == t && (t || (cmds_[i].a == 255) == solid); ++i) {
      if (t != sheet || !sheet) {
        AppendQuad(cmds_[i], vertices_);
        continue;
      }
      // Its resampled pixels, one texel per output pixel (each pixel centre on a texel centre),
      // over the pixels the picture itself covers, in its tint.
      const DrawCmd& c = cmds_[i];
      const float side = float(atlas->side());
      const float u0 = (float(slot.x - slot.left) + c.dst.x) / side, u1 = u0 + c.dst.w / side;
      const float v0 = (float(slot.y - slot.top) + c.dst.y) / side, v1 = v0 + c.dst.h / side;
      const SDL_Color col{c.r, c.g, c.b, c.a};
      const SDL_Vertex q[4] = {{{c.dst.x, c.dst.y}, col, {u0, v0}},
                               {{c.dst.x + c.dst.w, c.dst.y}, col, {u1, v0}},
                               {{c.dst.x + c.dst.w, c.dst.y + c.dst.h}, col, {u1, v1}},
                               {{c.dst.x, c.dst.y + c.dst.h}, col, {u0, v1}}};
      for (int k : {0, 1, 2, 0, 2, 3}) vertices_.push_back(q[k]);
    }
    if (t) {
      // Vertex colours carry each picture's tint.
      SDL_SetTextureColorMod(t, 255, 255, 255);
      SDL_SetTextureAlphaMod(t, 255);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    } else {
      SDL_SetRenderDrawBlendMode(r, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    SDL_RenderGeometry(r, t, vertices_.data(), int(vertices_.size()), nullptr, 0);
  }
}

}  // namespace qx
