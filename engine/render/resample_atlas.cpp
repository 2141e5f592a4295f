#include "engine/render/resample_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qx {

bool AtlasPacker::Insert(int w, int h, SDL_Point& at) {
  if (w <= 0 || h <= 0) return false;
  const int pw = w + 2 * pad_, ph = h + 2 * pad_;
  if (pw > w_ || ph > h_) return false;
  // The lowest shelf it fits on without wasting much of the shelf's height; else a new shelf;
  // else any shelf with room.
  Shelf* best = nullptr;
  for (Shelf& s : shelves_)
    if (s.h >= ph && s.h <= ph + ph / 4 + 4 && s.x + pw <= w_ && (!best || s.h < best->h)) best = &s;
  if (!best && bottom_ + ph <= h_) {
    shelves_.push_back({bottom_, ph, 0});
    bottom_ += ph;
    best = &shelves_.back();
  }
  if (!best)
    for (Shelf& s : shelves_)
      if (s.h >= ph && s.x + pw <= w_ && (!best || s.h < best->h)) best = &s;
  if (!best) return false;
  at = {best->x + pad_, best->y + pad_};
  best->x += pw;
  return true;
}

void AtlasPacker::Reset() {
  shelves_.clear();
  bottom_ = 0;
}

bool ResampleAtlas::Key::operator==(const Key& o) const {
  return id == o.id && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w && src.h == o.src.h && w == o.w &&
         h == o.h && fx == o.fx && fy == o.fy && flip == o.flip;
}

size_t ResampleAtlas::KeyHash::operator()(const Key& k) const {
  auto bits = [](float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return uint64_t(u);
  };
  uint64_t h = k.id * 0x9E3779B97F4A7C15ull;
  for (uint64_t v : {uint64_t(uint32_t(k.src.x)), uint64_t(uint32_t(k.src.y)), uint64_t(uint32_t(k.src.w)),
                     uint64_t(uint32_t(k.src.h)), bits(k.w), bits(k.h), bits(k.fx), bits(k.fy), uint64_t(k.flip)})
    h = (h ^ v) * 0x100000001B3ull;
  return size_t(h ^ (h >> 29));
}

ResampleAtlas::~ResampleAtlas() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void ResampleAtlas::Forget() {
  slots_.clear();
  seen_.clear();
  packer_.Reset();
  clean_ = false;
}

// The way a command draws its picture, and the output pixels that can show it (a pixel more all
// round, so the picture lands at the same offset within a pixel).
bool ResampleAtlas::KeyFor(const DrawCmd& c, Key& key, Slot& place) {
  if (!c.texture || c.textureId == 0 || c.angle != 0) return false;
  const float left = std::floor(c.dst.x), top = std::floor(c.dst.y);
  key = {c.textureId, c.src, c.dst.w, c.dst.h, c.dst.x - left, c.dst.y - top, c.flip};
  place.left = int(left) - 1;
  place.top = int(top) - 1;
  place.w = int(std::ceil(c.dst.x + c.dst.w)) + 1 - place.left;
  place.h = int(std::ceil(c.dst.y + c.dst.h)) + 1 - place.top;
  return place.w <= kMaxSide && place.h <= kMaxSide;
}

bool ResampleAtlas::Find(const DrawCmd& c, Slot& out) const {
  if (!texture_) return false;
  Key key;
  if (!KeyFor(c, key, out)) return false;
  auto it = slots_.find(key);
  if (it == slots_.end() || it->second.w == 0) return false;
  out.x = it->second.x;
  out.y = it->second.y;
  return true;
}

bool ResampleAtlas::Create(SDL_Renderer* r) {
  if (!SDL_RenderTargetSupported(r)) return false;
  side_ = kSide;
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) == 0) {
    if (info.max_texture_width > 0) side_ = std::min(side_, info.max_texture_width);
    if (info.max_texture_height > 0) side_ = std::min(side_, info.max_texture_height);
  }
  texture_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, side_, side_);
  if (!texture_) return false;
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
  owner_ = r;
  packer_ = AtlasPacker(side_, side_, 1);
  return true;
}

// Starts empty and clear: every place handed out keeps transparent pixels where its picture does not reach.
void ResampleAtlas::Restart(SDL_Renderer* r) {
  slots_.clear();
  packer_.Reset();
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  clean_ = true;
}

bool ResampleAtlas::Resample(SDL_Renderer* r, const DrawCmd& c, const Key& key, const Slot& place) {
  // Only pictures whose pixels never change (not render targets), sampled smoothly.
  int access = 0;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
  if (SDL_QueryTexture(c.texture, nullptr, &access, nullptr, nullptr) != 0 || access == SDL_TEXTUREACCESS_TARGET ||
      SDL_GetTextureScaleMode(c.texture, &scale) != 0 || scale != SDL_ScaleModeLinear) {
    slots_[key] = {};  // left out for good
    return true;
  }
  SDL_Point at{};
  if (!packer_.Insert(place.w, place.h, at)) return false;
  // Drawn as the frame would draw it, untinted and unblended: the filtered texels themselves.
  DrawCmd d = c;
  d.r = d.g = d.b = d.a = 255;
  d.dst.x = float(at.x) + (c.dst.x - float(place.left));
  d.dst.y = float(at.y) + (c.dst.y - float(place.top));
  vertices_.clear();
  AppendQuad(d, vertices_);
  // A render target is drawn upside down, where a pixel centre on the picture's top or bottom
  // edge falls on the other side of it: pushed out a hair, the picture covers every pixel it
  // covers on screen (texture coordinates moved along, within the texture).
  constexpr float kHair = 1.f / 128;
  const float cx = d.dst.x + d.dst.w * 0.5f, cy = d.dst.y + d.dst.h * 0.5f;
  const float dudx = (vertices_[1].tex_coord.x - vertices_[0].tex_coord.x) / d.dst.w;
  const float dvdy = (vertices_[2].tex_coord.y - vertices_[1].tex_coord.y) / d.dst.h;
  for (SDL_Vertex& v : vertices_) {
    const float sx = v.position.x < cx ? -1.f : 1.f, sy = v.position.y < cy ? -1.f : 1.f;
    v.position.x += sx * kHair;
    v.position.y += sy * kHair;
    v.tex_coord.x = std::clamp(v.tex_coord.x + sx * kHair * dudx, 0.f, 1.f);
    v.tex_coord.y = std::clamp(v.tex_coord.y + sy * kHair * dvdy, 0.f, 1.f);
  }
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(c.texture, &blend);
  SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(c.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(c.texture, 255);
  SDL_RenderGeometry(r, c.texture, vertices_.data(), int(vertices_.size()), nullptr, 0);
  SDL_SetTextureBlendMode(c.texture, blend);
  slots_[key] = {at.x, at.y, place.w, place.h, 0, 0};
  return true;
}

void ResampleAtlas::Prepare(SDL_Renderer* r, const DrawList& list) {
  ++frame_;
  if (broken_ || !r || (owner_ && owner_ != r)) return;
  struct Use {
    const DrawCmd* cmd;
    Key key;
    Slot place;
  };
  std::vector<Use> fresh, kept;  // drawn the same way the frame before too; already in
  for (const DrawCmd& c : list.commands()) {
    Use u{&c, {}, {}};
    if (!KeyFor(c, u.key, u.place)) continue;
    auto [it, added] = seen_.try_emplace(u.key, -1);
    const long before = it->second;
    it->second = frame_;
    auto in = slots_.find(u.key);
    if (in != slots_.end()) {
      if (in->second.w > 0) kept.push_back(u);
    } else if (before == frame_ - 1) {
      fresh.push_back(u);
    }
  }
  if (seen_.size() > 4096)
    for (auto it = seen_.begin(); it != seen_.end();) it = it->second < frame_ - 1 ? seen_.erase(it) : std::next(it);
  if (fresh.empty()) return;

  SDL_Texture* previous = SDL_GetRenderTarget(r);
  if ((!texture_ && !Create(r)) || SDL_SetRenderTarget(r, texture_) != 0) {
    broken_ = true;  // every picture draws from its own texture
    return;
  }
  if (!clean_) Restart(r);
  for (size_t i = 0; i < fresh.size(); ++i) {
    const Use& u = fresh[i];
    if (slots_.count(u.key) || Resample(r, *u.cmd, u.key, u.place)) continue;
    // Full: start again with what this frame shows, unless that happened a moment ago (then the
    // rest draws from its own textures until the screen changes).
    if (frame_ - restarted_ < 60) break;
    restarted_ = frame_;
    kept.insert(kept.end(), fresh.begin() + long(i), fresh.end());
    Restart(r);
    for (const Use& k : kept)
      if (!slots_.count(k.key) && !Resample(r, *k.cmd, k.key, k.place)) break;
    break;
  }
  SDL_SetRenderTarget(r, previous);
}

}  // namespace qx
