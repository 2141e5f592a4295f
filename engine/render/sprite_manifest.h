#pragma once
// The sprite manifest (assets/sprites.json): sprite name -> how to draw it. Parsing only, so the scene
// loader can check sprite names without a window; rasterising lives in sprite_raster.h.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace qx {

enum class SpriteKind { Shape, Emoji, Png, Layers };
enum class ShapeType { Rect, Rounded, Circle, Ellipse, Polygon };

/// A vector shape in sprite units, origin at the lower-left corner of the sprite, y up.
/// The outline lies inside the shape's edge, so the shape keeps its size.
struct ShapeDef {
  ShapeType type = ShapeType::Rect;
  float radius = 0;          // corner radius of "rounded", clamped to half the shorter side
  std::vector<Vec2> points;  // corners of "polygon", filled by the even-odd rule
  Color fill = Color::White();
  Color outline = Color::Clear();
  float outlineWidth = 0;  // 0: no outline
};

/// Nine-slice insets in sprite units: the corners keep their size when the sprite is stretched.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct SpriteLayer;

struct SpriteDef {
  std::string name;  // manifest key ("" for a sprite written inline in a layer)
  SpriteKind kind = SpriteKind::Shape;
  /// Native size in sprite units (= canvas units). Zero for a PNG without "size": its pixel size then.
  Vec2 size;
  ShapeDef shape;
  std::string emoji;    // UTF-8 text of one emoji
  std::string pngPath;  // resolved path of the PNG file
  std::vector<SpriteLayer> layers;
  SpriteBorder border;
  Vec2 pivot{0.5f, 0.5f};  // normalised, (0, 0) = lower-left
};

/// One picture of a layered sprite: drawn centred on the sprite, moved by `offset` (sprite units, y up)
/// and scaled by `scale`, in list order (later layers on top).
struct SpriteLayer {
  std::string sprite;  // name of another manifest sprite, or "" when `def` is inline
  SpriteDef def;
  Vec2 offset;
  float scale = 1;
};

/// Noto Color Emoji draws every emoji as one strike of this size.
inline constexpr Vec2 kEmojiStrikeSize{136, 128};
/// The longest side of a sprite or PNG, in units or pixels: big enough for a full-canvas panel,
/// small enough that one typo cannot ask for gigabytes.
inline constexpr int kMaxSpriteSide = 4096;
/// How deep layers may nest (inline and through other sprites); drawing recurses that deep.
inline constexpr int kMaxLayerDepth = 16;

class AssetArrivals;

class SpriteManifest {
 public:
  /// Vector emoji come from the default asset folder until SetVectorEmoji says otherwise.
  SpriteManifest();

  /// Reads and parses a manifest file. PNG paths are relative to the file's folder. On a bad entry
  /// returns false with one line per problem in `error` ("FILE: sprite 'NAME': field 'F': what");
  /// the good entries stay loaded so the game can still show them.
  bool Load(const std::string& path, std::string& error);
  /// Same from JSON text; `fileName` names it in errors, `baseDir` resolves PNG paths.
  bool LoadText(const std::string& text, const std::string& fileName, const std::string& baseDir, std::string& error);

  /// Reads `mainPath` and then every *.json of `extraDir` (sorted) as one manifest, so each part of
  /// the game can keep its pictures in a file of its own. A name defined twice is an error naming
  /// both files.
  bool LoadAll(const std::string& mainPath, const std::string& extraDir, std::string& error);

  bool Has(const std::string& name) const { return sprites_.count(name) > 0; }
  /// Null when there is no such sprite.
  const SpriteDef* Find(const std::string& name) const;
  /// All sprite names, sorted.
  std::vector<std::string> Names() const;
  size_t Size() const { return sprites_.size(); }

  /// Where the emoji's vector pictures are (the asset folder's emoji/), and the list of files still
  /// coming into it (nullptr: none come), whose arrivals make the folder be read again. The list
  /// must outlive the manifest's drawing.
  void SetVectorEmoji(std::string folder, const AssetArrivals* arrivals);
  const std::string& VectorEmojiFolder() const { return emojiFolder_; }
  /// Changes when files arrive in the emoji folder.
  uint64_t VectorEmojiGeneration() const;

 private:
  bool LoadJson(const Json& json, const std::string& fileName, const std::string& baseDir, std::string& error);
  std::map<std::string, SpriteDef> sprites_;
  std::string emojiFolder_;
  const AssetArrivals* arrivals_ = nullptr;
};

}  // namespace qx
