#include "engine/render/sprite_raster.h"

#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/asset_arrivals.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/shape_raster.h"
#include "engine/render/text_raster.h"

namespace qx {
namespace {

// Twice the longest sprite side: room for the texture cache's supersampling, never gigabytes.
constexpr int kMaxPixelSide = 2 * kMaxSpriteSide;

int Pixels(float units, float scale) {
  return std::max(1, int(std::lround(std::min(units * scale, float(kMaxPixelSide)))));
}

// A PNG's size from its header, read before decoding: a huge picture must be refused, not decoded.
bool PngSize(const std::string& path, int& w, int& h, std::string& why) {
  // Opening a named pipe would wait for a writer for ever.
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    why = std::string("not a regular file (") + FileKind(st.st_mode) + ")";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    why = "cannot open";
    return false;
  }
  unsigned char head[24];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) {
    why = "too short for a PNG";
    return false;
  }
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
    why = "not a PNG file";
    return false;
  }
  auto be32 = [&](int at) {
    return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) | head[at + 3];
  };
  uint32_t pw = be32(16), ph = be32(20);
  if (pw == 0 || ph == 0 || pw > uint32_t(kMaxSpriteSide) || ph > uint32_t(kMaxSpriteSide)) {
    why = std::to_string(pw) + " x " + std::to_string(ph) + " pixels; at most " + std::to_string(kMaxSpriteSide) +
          " a side";
    return false;
  }
  w = int(pw), h = int(ph);
  return true;
}

// The vector pictures of one emoji: its SVG, or the same artwork drawn at build time into square
// PNGs of a few sides (for pictures the SVG loader cannot draw).
struct VectorEmojiFiles {
  std::string svg;
  std::vector<std::pair<int, std::string>> pngs;  // (side, path), smallest first
};

// A folder's emoji files by code points ("1F33B.svg", "1F33B.512.png"), read once per folder and
// per batch of arrived files (the start screen may be drawn on a worker); a listing is not changed
// after. A file memo: pictures are the same files whichever game draws them.
const std::map<std::string, VectorEmojiFiles>& VectorEmojiIndex(const SpriteManifest& manifest) {
  // Process-wide: a memo of files keyed by their folder, the same whichever game draws them.
  static std::mutex mutex;
  static std::map<std::pair<std::string, uint64_t>, std::map<std::string, VectorEmojiFiles>> byFolder;
  std::lock_guard<std::mutex> lock(mutex);
  const std::string& folder = manifest.VectorEmojiFolder();
  auto [it, added] = byFolder.try_emplace({folder, manifest.VectorEmojiGeneration()});
  std::map<std::string, VectorEmojiFiles>& index = it->second;
  if (!added) return index;
  std::error_code ec;
  for (std::filesystem::directory_iterator d(folder, ec), end; !ec && d != end; d.increment(ec)) {
    const std::string file = d->path().filename().string();
    const std::string path = folder + "/" + file;
    size_t dot = file.find('.');
    if (dot == 0 || dot == std::string::npos) continue;
    const std::string name = file.substr(0, dot), rest = file.substr(dot);
    if (rest == ".svg") {
      index[name].svg = path;
    } else if (rest.size() > 5 && rest.size() <= 10 && rest.compare(rest.size() - 4, 4, ".png") == 0 &&
               std::all_of(rest.begin() + 1, rest.end() - 4, [](char c) { return c >= '0' && c <= '9'; })) {
      if (int side = std::atoi(rest.c_str() + 1); side > 0) index[name].pngs.emplace_back(side, path);
    }
  }
  for (auto& [name, files] : index) std::sort(files.pngs.begin(), files.pngs.end());
  return index;
}

// Code points in upper-case hex joined by '-', as the vector set names its files; the second
// without the emoji presentation selector, for when the set has the plain form only.
std::pair<std::string, std::string> CodePointNames(const std::string& emoji) {
  std::string withSelector, plain;
  for (size_t i = 0; i < emoji.size();) {
    unsigned char c = emoji[i];
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    uint32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (int k = 1; k < n && i + k < emoji.size(); ++k) cp = (cp << 6) | (emoji[i + k] & 0x3F);
    i += n;
    char hex[16];
    std::snprintf(hex, sizeof hex, "%X", unsigned(cp));
    withSelector += (withSelector.empty() ? "" : "-") + std::string(hex);
    if (cp != 0xFE0F) plain += (plain.empty() ? "" : "-") + std::string(hex);
  }
  return {withSelector, plain};
}

const VectorEmojiFiles* FindVectorEmoji(const SpriteManifest& manifest, const std::string& emoji) {
  const auto& index = VectorEmojiIndex(manifest);
  auto [withSelector, plain] = CodePointNames(emoji);
  for (const std::string& name : {withSelector, plain}) {
    auto it = index.find(name);
    if (!name.empty() && it != index.end() && (!it->second.svg.empty() || !it->second.pngs.empty())) return &it->second;
  }
  return nullptr;
}

SurfacePtr Fail(const std::string& label, const std::string& what, std::string& error) {
  error = "sprite '" + label + "': " + what;
  return nullptr;
}

SurfacePtr Draw(const SpriteDef& def, const SpriteManifest& manifest, const std::string& label, float scale,
                std::string& error, int depth);

// A vector emoji's PNG (the same artwork drawn at build time) fitted into a side x side square;
// null with `why` when it cannot be read.
SurfacePtr LoadEmojiPng(const std::string& path, int side, std::string& why) {
  int pw = 0, ph = 0;
  if (!PngSize(path, pw, ph, why)) return nullptr;
  SurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    why = std::string("cannot load: ") + IMG_GetError();
    return nullptr;
  }
  SurfacePtr rgba = ToRgba(loaded.get());
  if (!rgba) {
    why = std::string("cannot convert: ") + SDL_GetError();
    return nullptr;
  }
  float fit = std::min(float(side) / rgba->w, float(side) / rgba->h);
  int fw = std::max(1, int(std::lround(rgba->w * fit))), fh = std::max(1, int(std::lround(rgba->h * fit)));
  if (fw != rgba->w || fh != rgba->h) rgba = ResizeRgba(rgba.get(), fw, fh);
  if (!rgba) {
    why = std::string("cannot allocate: ") + SDL_GetError();
    return nullptr;
  }
  // The SVG loader leaves its edges so too.
  BleedIntoClear(rgba.get());
  return rgba;
}

// The emoji's vector picture drawn into a w x h box the way the font's strike would sit in it (the
// strike is 136 x 128 with the picture 128 wide), or null when there is none for it. A PNG that
// cannot be read is logged (the texture cache draws each sprite once); the font's picture stands in.
SurfacePtr DrawVectorEmoji(const SpriteManifest& manifest, const std::string& emoji, int w, int h) {
  int side = std::max(1, int(std::lround(std::min(w * 128.0f / kEmojiStrikeSize.x, float(h)))));
  const std::string path = VectorEmojiPath(manifest, emoji, side);
  if (path.empty()) return nullptr;
  SurfacePtr picture;
  if (path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0) {
    // The SVG loader reads its source but never closes it.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    SurfacePtr loaded(file ? IMG_LoadSizedSVG_RW(file, side, side) : nullptr);
    if (file) SDL_RWclose(file);
    picture = loaded ? ToRgba(loaded.get()) : nullptr;
  } else {
    std::string why;
    picture = LoadEmojiPng(path, side, why);
    if (!picture) Log::Error("emoji " + emoji + ": " + path + ": " + why + " (drawn from the emoji font instead)");
  }
  SurfacePtr out = picture ? NewRgbaSurface(w, h) : nullptr;
  if (!out) return nullptr;
  // Onto a clear box drawing over is a copy; SDL copies the rows whole.
  SDL_Rect at{(w - picture->w) / 2, (h - picture->h) / 2, picture->w, picture->h};
  SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(picture.get(), nullptr, out.get(), &at) != 0) return nullptr;
  return out;
}

SurfacePtr DrawEmoji(const SpriteDef& def, const SpriteManifest& manifest, const std::string& label, float scale,
                     std::string& error) {
  if (SurfacePtr vector = DrawVectorEmoji(manifest, def.emoji, Pixels(def.size.x, scale), Pixels(def.size.y, scale)))
    return vector;
  SurfacePtr strike;
  std::string why;
  if (!TextRaster::RenderEmoji(def.emoji, strike, why)) return Fail(label, why, error);
  int w = Pixels(def.size.x, scale), h = Pixels(def.size.y, scale);
  if (strike->w == w && strike->h == h) return strike;
  // Fit the strike into the size without distorting it.
  float fit = std::min(float(w) / strike->w, float(h) / strike->h);
  int fw = std::max(1, int(std::lround(strike->w * fit))), fh = std::max(1, int(std::lround(strike->h * fit)));
  SurfacePtr scaled = ResizeRgba(strike.get(), fw, fh);
  SurfacePtr out = NewRgbaSurface(w, h);
  if (!scaled || !out) return Fail(label, std::string("cannot allocate: ") + SDL_GetError(), error);
  CompositeOver(out.get(), scaled.get(), (w - fw) / 2, (h - fh) / 2);
  return out;
}

SurfacePtr DrawPng(const SpriteDef& def, const std::string& label, float scale, std::string& error) {
  int pw = 0, ph = 0;
  std::string why;
  if (!PngSize(def.pngPath, pw, ph, why)) return Fail(label, def.pngPath + ": refused: " + why, error);
  SurfacePtr loaded(IMG_Load(def.pngPath.c_str()));
  if (!loaded) return Fail(label, def.pngPath + ": cannot load: " + IMG_GetError(), error);
  SurfacePtr rgba = ToRgba(loaded.get());
  if (!rgba) return Fail(label, def.pngPath + ": cannot convert: " + SDL_GetError(), error);
  Vec2 size = def.size.x > 0 ? def.size : Vec2{float(rgba->w), float(rgba->h)};
  int w = Pixels(size.x, scale), h = Pixels(size.y, scale);
  if (rgba->w == w && rgba->h == h) return rgba;
  return ResizeRgba(rgba.get(), w, h);
}

SurfacePtr DrawLayers(const SpriteDef& def, const SpriteManifest& manifest, const std::string& label, float scale,
                      std::string& error, int depth) {
  if (depth >= kMaxLayerDepth)
    return Fail(label, "layers nest deeper than " + std::to_string(kMaxLayerDepth) + " levels", error);
  SurfacePtr out = NewRgbaSurface(Pixels(def.size.x, scale), Pixels(def.size.y, scale));
  if (!out) return Fail(label, std::string("cannot allocate: ") + SDL_GetError(), error);
  for (size_t i = 0; i < def.layers.size(); ++i) {
    const SpriteLayer& layer = def.layers[i];
    const SpriteDef* part = layer.sprite.empty() ? &layer.def : manifest.Find(layer.sprite);
    std::string partLabel = layer.sprite.empty() ? label + ".layers[" + std::to_string(i) + "]" : layer.sprite;
    if (!part) return Fail(label, "layers[" + std::to_string(i) + "]: unknown sprite '" + layer.sprite + "'", error);
    SurfacePtr picture = Draw(*part, manifest, partLabel, scale * layer.scale, error, depth + 1);
    if (!picture) return nullptr;
    // Centred on the sprite, then moved by the offset (y up).
    float cx = out->w * 0.5f + layer.offset.x * scale, cy = out->h * 0.5f - layer.offset.y * scale;
    CompositeOver(out.get(), picture.get(), int(std::lround(cx - picture->w * 0.5f)),
                  int(std::lround(cy - picture->h * 0.5f)));
  }
  return out;
}

SurfacePtr Draw(const SpriteDef& def, const SpriteManifest& manifest, const std::string& label, float scale,
                std::string& error, int depth) {
  // Layer scales multiply: a picture drawn far larger than any canvas is a broken manifest.
  if (def.size.x * scale > kMaxPixelSide || def.size.y * scale > kMaxPixelSide)
    return Fail(label, "drawn larger than " + std::to_string(kMaxPixelSide) + " pixels a side", error);
  switch (def.kind) {
    case SpriteKind::Shape: {
      SurfacePtr s = RasterizeShape(def.shape, def.size, scale);
      return s ? std::move(s) : Fail(label, std::string("cannot allocate: ") + SDL_GetError(), error);
    }
    case SpriteKind::Emoji:
      return DrawEmoji(def, manifest, label, scale, error);
    case SpriteKind::Png:
      return DrawPng(def, label, scale, error);
    case SpriteKind::Layers:
      return DrawLayers(def, manifest, label, scale, error, depth);
  }
  return Fail(label, "unknown kind", error);
}

}  // namespace

std::string VectorEmojiPath(const SpriteManifest& manifest, const std::string& emoji, int side) {
  const VectorEmojiFiles* files = FindVectorEmoji(manifest, emoji);
  if (!files) return "";
  if (!files->svg.empty()) return files->svg;
  for (const auto& [pngSide, path] : files->pngs)
    if (pngSide >= side) return path;
  return files->pngs.back().second;
}

bool HasVectorEmoji(const SpriteDef& def, const SpriteManifest& manifest, int depth) {
  if (depth > 8) return false;
  if (def.kind == SpriteKind::Emoji) return !VectorEmojiPath(manifest, def.emoji).empty();
  if (def.kind != SpriteKind::Layers) return false;
  for (const SpriteLayer& layer : def.layers) {
    const SpriteDef* part = layer.sprite.empty() ? &layer.def : manifest.Find(layer.sprite);
    if (part && HasVectorEmoji(*part, manifest, depth + 1)) return true;
  }
  return false;
}

SurfacePtr RasterizeSprite(const SpriteDef& def, const SpriteManifest& manifest, std::string& error, float scale) {
  if (!(scale > 0)) return Fail(def.name, "scale must be positive", error);
  return Draw(def, manifest, def.name, scale, error, 0);
}

}  // namespace qx
