/*
 * Turns JSON sprite descriptions into checked definitions that can be looked up by name. Every
 * successful load goes through LoadJson, which works in two passes: Parser reads the sprites one
 * by one, then RefChecker follows the references between those that parsed. Both passes add to one
 * error list, and Parser's set of broken names lets the second pass tell a faulty reference from
 * an unknown one. A sprite that fails either pass is dropped while the others stay, so a load can
 * return false and still leave sprites behind.
 */
#include "engine/render/sprite_manifest.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <utility>

#include "engine/core/asset_arrivals.h"
#include "engine/core/assets.h"

namespace qx {
namespace {

constexpr float kMaxSide = kMaxSpriteSide;

// ReadDef accepts an object with exactly one of these keys. Each also needs an entry in kAllowed
// in CheckKeys, whose at() throws for a kind it lacks.
const char* const kKinds[] = {"shape", "emoji", "png", "layers"};

// Errors pile up here instead of ending the parse, so one load can report many mistakes. LoadJson
// fills the members by position, so their order matters.
struct Parser {
  std::string file, baseDir;
  std::vector<std::string> errors;
  std::set<std::string> broken;  // sprites that failed to parse

  // Callers that blame a whole inline layer pass its prefix as the field, so the trailing dot is
  // cut: "layers[0]." is reported as "layers[0]". An empty field blames the sprite itself.
  void Fail(const std::string& sprite, std::string field, const std::string& what) {
    if (!field.empty() && field.back() == '.') field.pop_back();
    std::string line = file + ": sprite '" + sprite + "'";
    if (!field.empty()) line += ": field '" + field + "'";
    errors.push_back(line + ": " + what);
  }

  // Writes `out` before testing it, so a refused number may still have changed it; callers then
  // drop the whole sprite. A value too large for a float becomes infinite and is refused here.
  bool Number(const Json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return std::isfinite(out);
  }

  bool Pair(const Json& j, Vec2& out) {
    return j.is_array() && j.size() == 2 && Number(j[0], out.x) && Number(j[1], out.y);
  }

  bool ReadSize(const Json& j, const std::string& sprite, const std::string& field, Vec2& out) {
    if (!Pair(j, out) || out.x <= 0 || out.y <= 0) {
      Fail(sprite, field, "expected [w, h] with positive numbers, got " + j.dump());
      return false;
    }
    if (out.x > kMaxSide || out.y > kMaxSide) {
      Fail(sprite, field, "at most " + std::to_string(int(kMaxSide)) + " units a side, got " + j.dump());
      return false;
    }
    return true;
  }

  bool ReadColor(const Json& j, const std::string& sprite, const std::string& field, Color& out) {
    if (!j.is_string() || !ParseColor(j.get<std::string>(), out)) {
      Fail(sprite, field, "expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + j.dump());
      return false;
    }
    return true;
  }

  // ReadDef has already found the "shape" key, which the const lookup below relies on: operator[]
  // on a const Json must not be given a missing key.
  bool ReadShape(const Json& j, const std::string& sprite, const std::string& at, SpriteDef& def) {
    static const std::map<std::string, ShapeType> kShapes = {{"rect", ShapeType::Rect},
                                                             {"rounded", ShapeType::Rounded},
                                                             {"circle", ShapeType::Circle},
                                                             {"ellipse", ShapeType::Ellipse},
                                                             {"polygon", ShapeType::Polygon}};
    const Json& kind = j["shape"];
    auto it = kind.is_string() ? kShapes.find(kind.get<std::string>()) : kShapes.end();
    if (it == kShapes.end()) {
      Fail(sprite, at + "shape",
           "unknown shape " + kind.dump() + " (expected rect, rounded, circle, ellipse or polygon)");
      return false;
    }
    ShapeDef& s = def.shape;
    s.type = it->second;
    bool ok = true;
    // Only presence is checked here; ReadDef has already read and judged the value.
    if (!j.contains("size")) {
      Fail(sprite, at + "size", "missing: a shape needs [w, h]");
      ok = false;
    }
    if (s.type == ShapeType::Rounded) {
      if (!j.contains("radius")) {
        Fail(sprite, at + "radius", "missing: a rounded shape needs a corner radius");
        ok = false;
      } else if (!Number(j["radius"], s.radius) || s.radius < 0) {
        Fail(sprite, at + "radius", "expected a number >= 0, got " + j["radius"].dump());
        ok = false;
      }
    }
    if (s.type == ShapeType::Polygon) {
      const Json* pts = j.contains("points") ? &j["points"] : nullptr;
      if (!pts || !pts->is_array() || pts->size() < 3) {
        Fail(sprite, at + "points", "a polygon needs at least 3 points [[x, y], ...]");
        ok = false;
      } else {
        for (size_t i = 0; i < pts->size(); ++i) {
          Vec2 p;
          if (!Pair((*pts)[i], p)) {
            Fail(sprite, at + "points[" + std::to_string(i) + "]", "expected [x, y], got " + (*pts)[i].dump());
            ok = false;
          }
          // A bad point is stored too, which does no harm: `ok` is false by then and the
          // definition is thrown away.
          s.points.push_back(p);
        }
      }
    }
    // The reader stands before `&& ok` so that it runs even after an earlier failure. Swapped, the
    // first mistake would hide the later ones.
    if (j.contains("fill")) ok = ReadColor(j["fill"], sprite, at + "fill", s.fill) && ok;
    bool hasOutline = j.contains("outline"), hasWidth = j.contains("outlineWidth");
    if (hasOutline) ok = ReadColor(j["outline"], sprite, at + "outline", s.outline) && ok;
    if (hasWidth && (!Number(j["outlineWidth"], s.outlineWidth) || s.outlineWidth < 0)) {
      Fail(sprite, at + "outlineWidth", "expected a number >= 0, got " + j["outlineWidth"].dump());
      ok = false;
    }
    // Either outline field is enough to get an outline: a colour alone gets a width of 4, a width
    // alone gets opaque black.
    if (hasOutline && !hasWidth) s.outlineWidth = 4;
    if (hasWidth && !hasOutline) s.outline = {0, 0, 0, 1};
    return ok;
  }

  // Recurses with ReadDef for layers written inline. References are only stored by name here,
  // since the sprite they name may not have been read yet; RefChecker resolves them later.
  bool ReadLayers(const Json& j, const std::string& sprite, const std::string& at, SpriteDef& def, int depth) {
    const Json& list = j["layers"];
    // Tested before any layer is read, so inline nesting in the input cannot drive the recursion
    // past the cap.
    if (depth >= kMaxLayerDepth) {
      Fail(sprite, at + "layers", "layers nest deeper than " + std::to_string(kMaxLayerDepth) + " levels");
      return false;
    }
    if (!list.is_array() || list.empty()) {
      Fail(sprite, at + "layers", "expected a non-empty list of layers");
      return false;
    }
    bool ok = true;
    if (!j.contains("size")) {
      Fail(sprite, at + "size", "missing: a layered sprite needs [w, h]");
      ok = false;
    }
    for (size_t i = 0; i < list.size(); ++i) {
      std::string here = at + "layers[" + std::to_string(i) + "]";
      const Json& lj = list[i];
      SpriteLayer layer;
      if (!lj.is_object()) {
        Fail(sprite, here, "expected an object, got " + lj.dump());
        ok = false;
        continue;
      }
      if (lj.contains("offset") && !Pair(lj["offset"], layer.offset)) {
        Fail(sprite, here + ".offset", "expected [x, y], got " + lj["offset"].dump());
        ok = false;
      }
      if (lj.contains("scale") && (!Number(lj["scale"], layer.scale) || layer.scale <= 0)) {
        Fail(sprite, here + ".scale", "expected a positive number, got " + lj["scale"].dump());
        ok = false;
      }
      if (lj.contains("sprite")) {
        size_t others = 0;
        // Each comparison adds 0 or 1, so this counts keys a reference may not carry. {"sprite":
        // "a", "scale": 2} gives 0, while adding "size" gives 1 and the layer is refused.
        for (auto& [key, value] : lj.items()) others += key != "sprite" && key != "offset" && key != "scale";
        if (!lj["sprite"].is_string() || others) {
          Fail(sprite, here + ".sprite", "expected only the name of another sprite, got " + lj.dump().substr(0, 200));
          ok = false;
        } else {
          layer.sprite = lj["sprite"].get<std::string>();
        }
      } else {
        ok = ReadDef(lj, sprite, here + ".", layer.def, depth + 1) && ok;
      }
      def.layers.push_back(std::move(layer));
    }
    return ok;
  }

  // Reports keys that nothing would read, such as a misspelt name. The check goes by kind and not
  // by shape type, so "radius" on a circle passes although ReadShape reads it only for rounded
  // shapes.
  bool CheckKeys(const Json& j, const std::string& sprite, const std::string& at, const std::string& kind,
                 bool inLayer) {
    static const std::map<std::string, std::set<std::string>> kAllowed = {
        {"shape", {"radius", "points", "fill", "outline", "outlineWidth"}}, {"emoji", {}}, {"png", {}}, {"layers", {}}};
    bool ok = true;
    for (auto& [key, value] : j.items()) {
      if (key == kind || key == "size" || key == "border" || key == "pivot" || kAllowed.at(kind).count(key)) continue;
      if (inLayer && (key == "offset" || key == "scale")) continue;  // the layer's own placement
      Fail(sprite, at + key, "unknown field for a " + kind + " sprite");
      ok = false;
    }
    return ok;
  }

  // `at` prefixes field names of sprites written inline in a layer ("layers[0]."); `depth` counts
  // the inline layers around it.
  bool ReadDef(const Json& j, const std::string& sprite, const std::string& at, SpriteDef& def, int depth = 0) {
    if (!j.is_object()) {
      Fail(sprite, at, "expected an object, got " + j.dump());
      return false;
    }
    std::string kind;
    int kinds = 0;
    for (const char* k : kKinds) {
      if (j.contains(k)) {
        kind = k;
        ++kinds;
      }
    }
    // Stops here because the remaining checks depend on knowing the one kind.
    if (kinds != 1) {
      Fail(sprite, at,
           std::string(kinds ? "more than one" : "no") +
               " kind: give exactly one of \"shape\", \"emoji\", \"png\", \"layers\"");
      return false;
    }
    bool ok = CheckKeys(j, sprite, at, kind, depth > 0);
    if (j.contains("size")) ok = ReadSize(j["size"], sprite, at + "size", def.size) && ok;
    if (kind == "shape") {
      def.kind = SpriteKind::Shape;
      ok = ReadShape(j, sprite, at, def) && ok;
    } else if (kind == "emoji") {
      def.kind = SpriteKind::Emoji;
      if (!j["emoji"].is_string() || j["emoji"].get<std::string>().empty()) {
        Fail(sprite, at + "emoji", "expected the emoji as text, got " + j["emoji"].dump());
        ok = false;
      } else {
        def.emoji = j["emoji"].get<std::string>();
      }
      // Has to come before the border check below, which measures the insets against this size.
      if (!j.contains("size")) def.size = kEmojiStrikeSize;
    } else if (kind == "png") {
      def.kind = SpriteKind::Png;
      if (!j["png"].is_string() || j["png"].get<std::string>().empty()) {
        Fail(sprite, at + "png", "expected a file path, got " + j["png"].dump());
        ok = false;
      } else {
        std::string rel = j["png"].get<std::string>();
        // A leading slash marks an absolute path. Otherwise the path hangs off the manifest's
        // folder: with baseDir "data", "ui/a.png" becomes "data/ui/a.png".
        def.pngPath = rel[0] == '/' || baseDir.empty() ? rel : baseDir + "/" + rel;
        if (!FileExists(def.pngPath)) {
          Fail(sprite, at + "png", "file not found: " + def.pngPath);
          ok = false;
        }
      }
    } else {
      def.kind = SpriteKind::Layers;
      ok = ReadLayers(j, sprite, at, def, depth) && ok;
    }
    if (j.contains("pivot") && !Pair(j["pivot"], def.pivot)) {
      Fail(sprite, at + "pivot", "expected [x, y] (0..1 across the sprite), got " + j["pivot"].dump());
      ok = false;
    }
    if (j.contains("border")) ok = ReadBorder(j["border"], sprite, at + "border", def) && ok;
    return ok;
  }

  // The order is left, bottom, right, top. Insets may meet but not overlap: on a width of 100, 50
  // and 50 pass, while 60 and 50 make 110 and are refused.
  bool ReadBorder(const Json& j, const std::string& sprite, const std::string& field, SpriteDef& def) {
    SpriteBorder& b = def.border;
    if (!j.is_array() || j.size() != 4 || !Number(j[0], b.left) || !Number(j[1], b.bottom) || !Number(j[2], b.right) ||
        !Number(j[3], b.top) || b.left < 0 || b.bottom < 0 || b.right < 0 || b.top < 0) {
      Fail(sprite, field, "expected [left, bottom, right, top] with numbers >= 0, got " + j.dump());
      return false;
    }
    // Without a positive size there is nothing to compare with, so only the sign of the insets is
    // checked.
    bool known = def.size.x > 0 && def.size.y > 0;
    if (known && (b.left + b.right > def.size.x || b.bottom + b.top > def.size.y)) {
      Fail(sprite, field,
           "insets " + j.dump() + " do not fit the size " + std::to_string(int(def.size.x)) + "x" +
               std::to_string(int(def.size.y)));
      return false;
    }
    return true;
  }
};

// Unseen must stay first: state_ creates missing entries with value zero, which has to mean not
// visited. Active marks sprites on the path being walked, so meeting one again is a cycle. Good
// and Bad are final.
enum class Visit { Unseen, Active, Good, Bad };

// Checks that every layer reference names a good sprite, that no sprite contains itself, and that
// layers (inline and referenced) nest at most kMaxLayerDepth levels.
class RefChecker {
 public:
  RefChecker(std::map<std::string, SpriteDef>& sprites, Parser& parser) : sprites_(sprites), parser_(parser) {}

  // Starts a walk with nothing above it, the only position from which "too deep" becomes a verdict
  // on the sprite itself.
  bool Check(const std::string& name) { return Check(name, 0) == Result::Ok; }

 private:
  // Deep: the walk went past the cap below a sprite reached `above` levels down. The walk stops
  // there, so a long chain never recurses deeper than the cap; the sprites on the way stay
  // undecided and are judged again from their own top.
  enum class Result { Ok, Bad, Deep };

  // Depth-first walk that remembers its verdicts, so a shared sprite is not walked again once
  // decided. The name must be in sprites_ and not Active; CheckLayers tests both before it calls
  // this.
  Result Check(const std::string& name, int above) {
    Visit& v = state_[name];
    if (v == Visit::Bad) return Result::Bad;
    if (v == Visit::Good) return Result::Ok;
    v = Visit::Active;
    int depth = 1;
    Result r = CheckLayers(name, sprites_.at(name), "", above, depth);
    // Further down, the excess may be due to the sprites above, so only the top of the walk is
    // blamed.
    if (r == Result::Deep && above == 0) {
      parser_.Fail(name, "layers", "layers nest deeper than " + std::to_string(kMaxLayerDepth) + " levels");
      r = Result::Bad;
    }
    state_[name] = r == Result::Ok ? Visit::Good : r == Result::Bad ? Visit::Bad : Visit::Unseen;
    if (r == Result::Ok) depth_[name] = depth;
    return r;
  }

  // `above` counts levels from the top of the walk down to here and limits recursion. `depth`
  // counts levels from here downwards: the caller sets it to 1 and it only grows.
  Result CheckLayers(const std::string& owner, const SpriteDef& def, const std::string& at, int above, int& depth) {
    bool ok = true;
    for (size_t i = 0; i < def.layers.size(); ++i) {
      const SpriteLayer& layer = def.layers[i];
      std::string here = at + "layers[" + std::to_string(i) + "]";
      if (layer.sprite.empty()) {
        // An inline layer is a level of its own: a sprite holding one plain inline shape has inner
        // 1 and so depth 2.
        int inner = 1;
        Result r = CheckLayers(owner, layer.def, here + ".", above + 1, inner);
        if (r == Result::Deep) return r;
        ok = r == Result::Ok && ok;
        depth = std::max(depth, inner + 1);
        continue;
      }
      const std::string& ref = layer.sprite;
      if (parser_.broken.count(ref)) {
        // Broken names are tested first because they never entered sprites_ and would otherwise be
        // reported as unknown.
        parser_.Fail(owner, here + ".sprite", "sprite '" + ref + "' has errors");
        ok = false;
      } else if (!sprites_.count(ref)) {
        parser_.Fail(owner, here + ".sprite", "unknown sprite '" + ref + "'");
        ok = false;
      } else if (ref == owner) {
        parser_.Fail(owner, here + ".sprite", "a sprite cannot contain itself");
        ok = false;
      } else if (state_[ref] == Visit::Active) {
        // For a -> b -> a the message lands on b. Then b is Bad, a is reported for containing it,
        // and both are dropped.
        parser_.Fail(owner, here + ".sprite", "refers back to '" + ref + "', which contains this sprite (a cycle)");
        ok = false;
      } else if (above + 1 >= kMaxLayerDepth && state_[ref] != Visit::Good) {
        // A Good sprite gets past this test, as checking it again returns at once; its recorded
        // depth is weighed after the loop instead.
        return Result::Deep;
      } else if (Result r = Check(ref, above + 1); r == Result::Deep) {
        return r;
      } else if (r == Result::Bad) {
        parser_.Fail(owner, here + ".sprite", "sprite '" + ref + "' has errors");
        ok = false;
      } else {
        depth = std::max(depth, depth_[ref] + 1);
      }
    }
    // Catches chains built from sprites already judged Good, which the walk did not enter again:
    // their stored depth plus one can still exceed the cap.
    if (ok && depth > kMaxLayerDepth) return Result::Deep;
    return ok ? Result::Ok : Result::Bad;
  }

  std::map<std::string, SpriteDef>& sprites_;
  Parser& parser_;
  std::map<std::string, Visit> state_;
  std::map<std::string, int> depth_;
};

// A broken chain of thousands of sprites must not become thousands of log lines.
std::string JoinLines(const std::vector<std::string>& lines) {
  // With 25 errors the text holds the first 20 and then "... and 5 more errors".
  constexpr size_t kMaxLines = 20;
  std::string out;
  for (size_t i = 0; i < lines.size() && i < kMaxLines; ++i) out += (out.empty() ? "" : "\n") + lines[i];
  if (lines.size() > kMaxLines) out += "\n... and " + std::to_string(lines.size() - kMaxLines) + " more errors";
  return out;
}

}  // namespace

SpriteManifest::SpriteManifest() : emojiFolder_(Assets::DefaultPath("emoji")) {}

// Only the pointer to `arrivals` is kept, so the object must live as long as VectorEmojiGeneration
// may be called, or be replaced here. With null the generation stays 0.
void SpriteManifest::SetVectorEmoji(std::string folder, const AssetArrivals* arrivals) {
  emojiFolder_ = std::move(folder);
  arrivals_ = arrivals;
}

uint64_t SpriteManifest::VectorEmojiGeneration() const { return arrivals_ ? arrivals_->Generation() : 0; }

// An unreadable file leaves the sprites loaded before in place, whereas text that fails to parse
// empties the manifest, because LoadText clears first.
bool SpriteManifest::Load(const std::string& path, std::string& error) {
  auto text = ReadTextFile(path);
  if (!text) {
    error = path + ": cannot read file";
    return false;
  }
  auto slash = path.find_last_of('/');
  return LoadText(*text, path, slash == std::string::npos ? "." : path.substr(0, slash), error);
}

// Merges the files into one object before parsing, so sprites can refer to each other across
// files. A file that cannot be read is reported and skipped, and the rest still load.
bool SpriteManifest::LoadAll(const std::string& mainPath, const std::string& extraDir, std::string& error) {
  std::vector<std::string> files{mainPath};
  std::error_code ec;
  if (std::filesystem::is_directory(extraDir, ec)) {
    std::vector<std::string> extra;
    for (auto& e : std::filesystem::directory_iterator(extraDir, ec))
      if (e.path().extension() == ".json") extra.push_back(e.path().string());
    // Directory order is unspecified. Sorting makes the outcome repeatable when two extra files
    // define the same name: the first keeps it, and the main file comes before them all.
    std::sort(extra.begin(), extra.end());
    files.insert(files.end(), extra.begin(), extra.end());
  }
  Json merged = Json::object();
  std::map<std::string, std::string> from;
  std::string problems;
  for (auto& file : files) {
    std::string err;
    auto json = ReadJsonFile(file, err);
    if (!json || !json->is_object()) {
      problems += (problems.empty() ? "" : "\n") + (json ? file + ": expected an object of sprites" : err);
      continue;
    }
    for (auto& [name, value] : json->items()) {
      if (auto it = from.find(name); it != from.end()) {
        problems += (problems.empty() ? "" : "\n") + file + ": sprite '" + name + "': already defined in " + it->second;
        continue;
      }
      from[name] = file;
      merged[name] = std::move(value);
    }
  }
  auto slash = mainPath.find_last_of('/');
  // Relative png paths in the extra files are also resolved against the main file's folder.
  bool ok = LoadJson(merged, mainPath, slash == std::string::npos ? "." : mainPath.substr(0, slash), error);
  if (!problems.empty()) {
    error = problems + (error.empty() ? "" : "\n" + error);
    return false;
  }
  return ok;
}

bool SpriteManifest::LoadText(const std::string& text, const std::string& fileName, const std::string& baseDir,
                              std::string& error) {
  sprites_.clear();
  auto json = ParseJson(text, fileName, error);
  if (!json) return false;
  return LoadJson(*json, fileName, baseDir, error);
}

bool SpriteManifest::LoadJson(const Json& json, const std::string& fileName, const std::string& baseDir,
                              std::string& error) {
  sprites_.clear();
  if (!json.is_object()) {
    error = fileName + ": expected an object of sprite name -> sprite at the top level";
    return false;
  }
  Parser parser{fileName, baseDir, {}, {}};
  for (auto& [name, value] : json.items()) {
    SpriteDef def;
    def.name = name;
    if (parser.ReadDef(value, name, "", def)) {
      sprites_.emplace(name, std::move(def));
    } else {
      parser.broken.insert(name);
    }
  }
  // Runs after all sprites are read, so a reference may name one defined later.
  RefChecker refs(sprites_, parser);
  std::vector<std::string> bad;
  for (auto& [name, def] : sprites_) {
    if (!refs.Check(name)) bad.push_back(name);
  }
  // Erased only after the loop: erasing inside it would invalidate the iterator, and later sprites
  // would see a bad reference as unknown.
  for (auto& name : bad) sprites_.erase(name);
  if (parser.errors.empty()) return true;
  error = JoinLines(parser.errors);
  return false;
}

// The pointer refers into the map and dangles after a load that clears the sprites.
const SpriteDef* SpriteManifest::Find(const std::string& name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

// Names come out sorted, as the map keeps its keys in order.
std::vector<std::string> SpriteManifest::Names() const {
  std::vector<std::string> names;
  names.reserve(sprites_.size());
  for (auto& [name, def] : sprites_) names.push_back(name);
  return names;
}

}  // namespace qx
