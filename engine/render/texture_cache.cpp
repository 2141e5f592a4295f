/*
 * Turns sprite names and styled texts into SDL textures and keeps them for reuse. A request looks
 * among the finished textures first, then among prepared surfaces, and only then rasterises and
 * uploads. Without a renderer the work stops at the surface, which waits in prepared_ until the
 * same request comes with a renderer. Texts form a list with the most recently used first, trimmed
 * by age and count, while sprites stay until Clear. EndFrame has to run once per frame, because
 * text ages are counted in its calls.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/sprite_raster.h"

namespace qx {
namespace {

constexpr Vec2 kPlaceholderSize{64, 64};

// Alpha is left out because Text draws at alpha 1, so a fading text keeps one texture. The raster
// scale is missing too, which is why a scale change must empty the cache. Colours are clamped and
// rounded to bytes: 1.2 and 1.0 both give 255. The text comes last, so a "|" inside it cannot be
// mistaken for a separator.
std::string TextKey(const std::string& text, const TextStyle& s) {
  auto byte = [](float f) { return std::to_string(std::lround(std::fmin(std::fmax(f, 0.f), 1.f) * 255)); };
  return std::to_string(int(s.font)) + "|" + std::to_string(s.size) + "|" + byte(s.color.r) + "," + byte(s.color.g) +
         "," + byte(s.color.b) + "|" + std::to_string(int(s.align)) + "|" + std::to_string(s.wrapWidth) +
         (s.keepWords ? "w|" : "|") + text;
}

// The start of a text for a log line, cut between characters.
std::string Quote(const std::string& text) {
  size_t n = std::min<size_t>(text.size(), 40);
  while (n < text.size() && n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return "\"" + text.substr(0, n) + (n < text.size() ? "...\"" : "\"");
}

// Whether a rectangle of a 32-bit surface is all opaque, and whether it is all one colour.
void Scan(SDL_Surface* s, SDL_Rect r, bool& opaque, bool& solid, SDL_Color& colour) {
  opaque = solid = false;
  if (r.w <= 0 || r.h <= 0) return;
  // A format without an alpha channel has mask 0 and counts as opaque.
  const Uint32 mask = s->format->Amask;
  auto row = [&](int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  };
  const Uint32 first = row(r.y)[r.x];
  opaque = solid = true;
  // Stops after the first row by which both answers are no.
  for (int y = r.y; y < r.y + r.h && (opaque || solid); ++y) {
    const Uint32* p = row(y);
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (mask && (p[x] & mask) != mask) opaque = false;
      if (p[x] != first) solid = false;
    }
  }
  if (solid) SDL_GetRGBA(first, s->format, &colour.r, &colour.g, &colour.b, &colour.a);
}

// What drawing can skip or simplify: opaque, one colour, a one-colour nine-slice centre.
void Inspect(SDL_Surface* s, SpriteTexture& out) {
  out.opaque = out.solid = out.centreSolid = false;
  if (!s || !s->format || s->format->BytesPerPixel != 4 || s->w <= 0 || s->h <= 0) return;
  // If the lock fails the flags stay false, so nothing is skipped on a guess.
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return;
  Scan(s, {0, 0, s->w, s->h}, out.opaque, out.solid, out.solidColor);
  if (!out.border.IsZero() && out.size.x > 0 && out.size.y > 0) {
    float px = s->w / out.size.x, py = s->h / out.size.y;
    // Borders are in sprite units, so they are scaled to pixels and rounded inwards to leave out
    // pixels the border partly covers. With 128 pixels for 64 units and borders of 5.3, the centre
    // runs from 11 up to 117. Borders that meet leave an empty rectangle, which Scan reports as
    // not solid.
    int x0 = int(std::ceil(out.border.left * px)), x1 = int(std::floor(s->w - out.border.right * px));
    int y0 = int(std::ceil(out.border.top * py)), y1 = int(std::floor(s->h - out.border.bottom * py));
    bool opaque = false;
    Scan(s, {x0, y0, x1 - x0, y1 - y0}, opaque, out.centreSolid, out.centreColor);
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const SpriteManifest* manifest)
    : renderer_(renderer), manifest_(manifest) {}

TextureCache::~TextureCache() { Clear(); }

SDL_Texture* TextureCache::Upload(SDL_Surface* surface, std::string& error) {
  if (!renderer_) {
    error = "no renderer";
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  if (!texture) {
    error = std::string("cannot create a texture: ") + SDL_GetError();
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Advances only on success, so a caller reads the new texture's id as nextId_ - 1 straight
  // after. Clear does not reset it, so ids are not reused even if SDL returns an old address.
  ++nextId_;
  return texture;
}

// Made on first need and shared by the sprites that fail, so Clear must not destroy it once per
// entry.
SDL_Texture* TextureCache::Placeholder() {
  if (!placeholder_ && renderer_) {
    SurfacePtr magenta = NewRgbaSurface(1, 1);
    if (magenta) {
      SDL_FillRect(magenta.get(), nullptr, SDL_MapRGBA(magenta->format, 255, 0, 255, 255));
      std::string ignored;
      placeholder_ = Upload(magenta.get(), ignored);
      placeholderId_ = nextId_ - 1;
    }
  }
  return placeholder_;
}

void TextureCache::LogOnce(const std::string& key, const std::string& message) {
  if (logged_.insert(key).second) Log::Error(message);
}

SpriteTexture TextureCache::Sprite(const std::string& name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  SpriteTexture entry = MakeSprite(name, name, scale_);
  if (!renderer_) return entry;  // prepared: the texture comes with a renderer
  // A placeholder is stored as well, so a failed sprite is not rasterised again until Clear.
  return sprites_[name] = entry;
}

// Picks 1, 2 or 4 times the normal raster. A 100x50 sprite drawn at 250x100 has ratio 2.5 and gets
// 4; a 600-unit side at scale 1 would then need 2400 pixels, so it drops to 2. Nine-slices stay at
// 1.
int TextureCache::Detail(const std::string& name, Vec2 drawn) const {
  const SpriteDef* def = manifest_ ? manifest_->Find(name) : nullptr;
  if (!def || def->size.x <= 0 || def->size.y <= 0 || !def->border.IsZero()) return 1;
  const float ratio = std::max(drawn.x / def->size.x, drawn.y / def->size.y);
  // A little above native size still looks fine; the texture side stays within 2048 pixels.
  int detail = ratio > 2.2f ? 4 : ratio > 1.1f ? 2 : 1;
  while (detail > 1 && std::max(def->size.x, def->size.y) * scale_ * detail > 2048) detail /= 2;
  if (detail > 1 && !HasVectorEmoji(*def, *manifest_)) return 1;
  return detail;
}

SpriteTexture TextureCache::Sprite(const std::string& name, Vec2 drawn) {
  const int detail = Detail(name, drawn);
  if (detail == 1) return Sprite(name);
  const std::string key = name + "@" + std::to_string(detail) + "x";
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  SpriteTexture entry = MakeSprite(key, name, scale_ * detail);
  if (!renderer_) return entry;
  return sprites_[key] = entry;
}

SurfacePtr TextureCache::RasterSprite(const std::string& name, float rasterScale, SpriteTexture& entry,
                                      std::string& error) {
  const SpriteDef* def = manifest_ ? manifest_->Find(name) : nullptr;
  if (!def) {
    error = "sprite '" + name + "': " + (manifest_ ? "not in the sprite manifest" : "no sprite manifest loaded");
    return nullptr;
  }
  SurfacePtr surface = RasterizeSprite(*def, *manifest_, error, rasterScale);
  if (!surface) return nullptr;
  entry.width = surface->w;
  entry.height = surface->h;
  // Size is in layout units whatever the raster scale: without a manifest size, 128 pixels at
  // scale 2 give 64.
  entry.size = def->size.x > 0 ? def->size : Vec2{surface->w / rasterScale, surface->h / rasterScale};
  entry.border = def->border;
  entry.pivot = def->pivot;
  // Has to follow size and border, which Inspect reads to find the centre.
  Inspect(surface.get(), entry);
  return surface;
}

SpriteTexture TextureCache::MakeSprite(const std::string& key, const std::string& name, float rasterScale) {
  SpriteTexture entry;
  std::string error;
  SurfacePtr surface;
  if (auto it = prepared_.find("s:" + key); it != prepared_.end()) {
    entry = it->second.sprite;
    surface = std::move(it->second.surface);
    prepared_.erase(it);
  } else {
    surface = RasterSprite(name, rasterScale, entry, error);
  }
  if (surface && !renderer_) {
    // A surface just taken out of prepared_ goes back here, so repeated requests without a
    // renderer rasterise once.
    prepared_["s:" + key] = {std::move(surface), entry, {}};
    return entry;
  }
  if (surface) {
    entry.texture = Upload(surface.get(), error);
    entry.id = nextId_ - 1;
    if (!entry.texture) error = "sprite '" + name + "': " + error;
  }
  if (!entry.texture) {
    const SpriteDef* def = manifest_ ? manifest_->Find(name) : nullptr;
    LogOnce(error, error);
    // Drops what a successful raster filled in before its upload failed. The manifest size is then
    // restored where there is one, so the layout does not shift.
    entry = {};
    entry.texture = Placeholder();
    entry.id = placeholderId_;
    entry.opaque = true;
    entry.solid = false;
    entry.width = entry.height = 1;
    entry.size = def && def->size.x > 0 ? def->size : kPlaceholderSize;
    entry.placeholder = true;
  }
  return entry;
}

TextTexture TextureCache::Text(const std::string& text, const TextStyle& style) {
  std::string key = TextKey(text, style);
  if (auto it = texts_.find(key); it != texts_.end()) {
    it->second->lastFrame = frame_;
    // Splicing moves the node without invalidating iterators, so those in texts_ stay good.
    lru_.splice(lru_.begin(), lru_, it->second);
    return it->second->value;
  }
  TextTexture value;
  SurfacePtr surface;
  std::string error;
  if (auto it = prepared_.find("t:" + key); it != prepared_.end()) {
    value = it->second.text;
    surface = std::move(it->second.surface);
    prepared_.erase(it);
  } else {
    TextStyle pixels = style;
    // Rasterised in real pixels and measured back in layout units: size 20 at scale 2 is drawn at
    // 40, and a width of 90 pixels is reported as 45.
    pixels.size = style.size * scale_;
    pixels.wrapWidth = style.wrapWidth * scale_;
    pixels.color.a = 1;
    TextMetrics metrics;
    // One line per kind of failure, not per text: a missing font would otherwise log every new number.
    // A text that could not be drawn is not kept: the font may open on a later frame (files freed).
    if (!TextRaster::Render(text, pixels, surface, error, &metrics)) {
      LogOnce(error, "text " + Quote(text) + ": " + error);
      return value;
    }
    if (surface) {
      value.width = surface->w;
      value.height = surface->h;
    }
    value.size = {metrics.width / scale_, metrics.height / scale_};
    value.lines = metrics.lines;
  }
  if (!renderer_) {
    if (surface) prepared_["t:" + key] = {std::move(surface), {}, value};
    return value;
  }
  if (surface) {
    value.texture = Upload(surface.get(), error);
    value.id = nextId_ - 1;
    if (!value.texture) LogOnce(error, "text " + Quote(text) + ": " + error);
  }
  // Empty text is stored too, with a null texture. The new entry carries the current frame, so the
  // trim below cannot remove it.
  lru_.push_front({key, value, frame_});
  texts_[key] = lru_.begin();
  DropOldTexts(true);
  return value;
}

// The back of the list is the least recently used, so the first entry worth keeping ends the loop.
// With maxAge_ 60, a text last used in frame 100 goes at frame 161. The count may exceed maxTexts_
// while one frame uses more.
void TextureCache::DropOldTexts(bool onlyCapacity) {
  while (!lru_.empty()) {
    const TextEntry& last = lru_.back();
    bool tooOld = !onlyCapacity && last.lastFrame + maxAge_ < frame_;
    // Textures used this frame may still be waiting to be drawn.
    bool overCapacity = lru_.size() > maxTexts_ && last.lastFrame < frame_;
    if (!tooOld && !overCapacity) break;
    if (last.value.texture) SDL_DestroyTexture(last.value.texture);
    // Must come before pop_back, which destroys the key that last refers to.
    texts_.erase(last.key);
    lru_.pop_back();
  }
}

void TextureCache::EndFrame() {
  // Counting up first makes the finished frame's texts old enough to be trimmed for capacity.
  ++frame_;
  // What was prepared for the first frame and not asked for by it is not needed.
  if (renderer_) prepared_.clear();
  DropOldTexts(false);
}

void TextureCache::SetTextLimits(int maxAgeFrames, size_t maxTexts) {
  maxAge_ = maxAgeFrames;
  maxTexts_ = maxTexts;
}

void TextureCache::SetRasterScale(float scale) {
  // Written as a negation so that NaN is refused along with zero and negatives.
  if (!(scale > 0) || scale == scale_) return;
  Clear();
  prepared_.clear();
  scale_ = scale;
}

// Copies handed out earlier hold dead texture pointers after this and must be requested again.
// Prepared surfaces and the record of logged errors stay.
void TextureCache::Clear() {
  for (auto& [name, entry] : sprites_) {
    if (entry.texture && entry.texture != placeholder_) SDL_DestroyTexture(entry.texture);
  }
  sprites_.clear();
  for (auto& entry : lru_) {
    if (entry.value.texture) SDL_DestroyTexture(entry.value.texture);
  }
  lru_.clear();
  texts_.clear();
  if (placeholder_) SDL_DestroyTexture(placeholder_);
  placeholder_ = nullptr;
}

// Call it while the old renderer still exists, since its textures are destroyed here. Prepared
// surfaces are kept on purpose: they belong to no renderer and are uploaded to the new one on
// request.
void TextureCache::SetRenderer(SDL_Renderer* renderer) {
  Clear();
  renderer_ = renderer;
}

void TextureCache::SetManifest(const SpriteManifest* manifest) {
  Clear();
  prepared_.clear();
  manifest_ = manifest;
}

}  // namespace qx
