#pragma once
// SDL textures for sprites and texts, drawn on first use. Sprite textures live until Clear();
// text textures are dropped when unused for a while, so a counter that changes every frame does
// not pile up textures.
#include <SDL.h>

#include <cstdint>
#include <list>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/render/sprite_manifest.h"
#include "engine/render/surface_ops.h"
#include "engine/render/text_raster.h"

namespace qx {

struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;  // texture pixels
  Vec2 size;                  // native size in canvas units
  SpriteBorder border;        // nine-slice insets in canvas units (texture pixels = border * width / size.x)
  Vec2 pivot{0.5f, 0.5f};
  bool placeholder = false;  // the magenta stand-in for a missing or broken sprite
  bool opaque = false;       // every pixel fully opaque: what it covers need not be drawn
  bool solid = false;        // every pixel the same: drawable as a filled rectangle of `solidColor`
  SDL_Color solidColor{};
  bool centreSolid = false;  // nine-slice: the stretched centre is one colour (`centreColor`)
  SDL_Color centreColor{};
  uint64_t id = 0;  // unique per texture made by this cache (never reused)
};

struct TextTexture {
  SDL_Texture* texture = nullptr;  // null when there is nothing to draw (empty text, or it failed)
  int width = 0, height = 0;       // texture pixels
  Vec2 size;                       // block size in canvas units
  int lines = 0;
  uint64_t id = 0;  // unique per texture made by this cache (never reused)
};

/// Destroy or Clear() the cache before its SDL_Renderer: SDL frees the textures with the renderer.
/// Without a renderer the cache prepares: what is asked for is drawn into memory and handed out
/// without a texture, and once a renderer is set each prepared picture is only uploaded when first
/// asked for (a worker draws the first screen's pictures while the window opens).
class TextureCache {
 public:
  /// `manifest` must outlive the cache. Both may be null until set.
  TextureCache(SDL_Renderer* renderer, const SpriteManifest* manifest);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The sprite's texture, drawn on first use. A sprite that is not in the manifest or cannot be
  /// drawn gets a magenta placeholder of 64x64 units and one error line in the log (once per name).
  SpriteTexture Sprite(const std::string& name);
  /// The same for a sprite shown `drawn` canvas units large. A picture made from vector emoji that is
  /// shown well above its native size is drawn afresh at 2x or 4x detail (a few fixed steps, so the
  /// same screen always gets the same pixels), and stays sharp; any other sprite is Sprite(name).
  SpriteTexture Sprite(const std::string& name, Vec2 drawn);
  /// The detail step (1, 2 or 4) Sprite(name, drawn) uses.
  int Detail(const std::string& name, Vec2 drawn) const;

  /// The text's texture. Style sizes are canvas units. The texture carries the colour's RGB at full
  /// alpha (emoji in their own colours): draw it with alpha mod = colour alpha x your opacity, and
  /// no colour mod. The texture stays valid until the next EndFrame() after its last use.
  TextTexture Text(const std::string& text, const TextStyle& style);

  /// Call once per rendered frame (after presenting): drops text textures unused for `maxAgeFrames`.
  void EndFrame();
  /// Text textures to keep at most `maxAgeFrames` frames after their last use, and how many to hold
  /// before older ones go early (defaults 60 frames, 256 texts).
  void SetTextLimits(int maxAgeFrames, size_t maxTexts);

  /// Pixels per canvas unit of new textures (default 1). Set it to the window's scale for crisp
  /// shapes and text on large screens; clears the cache.
  void SetRasterScale(float scale);
  /// Destroys every texture (on renderer loss or reset). Pointers handed out become invalid.
  void Clear();
  /// Clears and switches to another renderer; prepared pictures stay, to be uploaded to it.
  void SetRenderer(SDL_Renderer* renderer);
  void SetManifest(const SpriteManifest* manifest);

  size_t SpriteCount() const { return sprites_.size(); }
  size_t PreparedCount() const { return prepared_.size(); }
  size_t TextCount() const { return texts_.size(); }

 private:
  struct TextEntry {
    std::string key;
    TextTexture value;
    long lastFrame = 0;
  };
  SDL_Texture* Upload(SDL_Surface* surface, std::string& error);
  SDL_Texture* Placeholder();
  // Logs `message` unless a message with the same `key` was logged before.
  void LogOnce(const std::string& key, const std::string& message);
  void DropOldTexts(bool onlyCapacity);
  SpriteTexture MakeSprite(const std::string& key, const std::string& name, float rasterScale);
  // The sprite's pixels (null with `error` on failure) and what drawing may skip, in `entry`.
  SurfacePtr RasterSprite(const std::string& name, float rasterScale, SpriteTexture& entry, std::string& error);

  // A picture drawn without a renderer, waiting for its upload (keyed "s:" sprite, "t:" text).
  struct Prepared {
    SurfacePtr surface;
    SpriteTexture sprite;
    TextTexture text;
  };

  SDL_Renderer* renderer_;
  const SpriteManifest* manifest_;
  float scale_ = 1;
  int maxAge_ = 60;
  size_t maxTexts_ = 256;
  long frame_ = 0;
  SDL_Texture* placeholder_ = nullptr;
  uint64_t placeholderId_ = 0;
  uint64_t nextId_ = 1;
  std::unordered_map<std::string, SpriteTexture> sprites_;
  std::list<TextEntry> lru_;  // most recently used first
  std::unordered_map<std::string, std::list<TextEntry>::iterator> texts_;
  std::set<std::string> logged_;
  std::unordered_map<std::string, Prepared> prepared_;
};

}  // namespace qx
