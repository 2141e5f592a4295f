/*
 * Answers which sprites, sounds and templates an asset folder holds. Sprite and sound names are
 * the top-level keys of JSON files, read together on the first query and kept until Reload.
 * Templates are not cached; each query looks for the file on disk.
 */
#include "engine/core/asset_catalog.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace qx {

void AssetCatalog::Reload() {
  loaded_ = false;
  sprites_.clear();
  sounds_.clear();
}

// Adds to `out` without clearing it, so several files merge into one set and a repeated key counts
// once. A missing file is no error, while one that cannot be read is logged and adds nothing.
void AssetCatalog::ReadKeys(const std::string& relPath, std::set<std::string>& out) const {
  std::string path = folder_.Path(relPath), error;
  if (!FileExists(path)) return;
  auto j = ReadJsonFile(path, error);
  if (!j) {
    Log::Error(error);
    return;
  }
  if (!j->is_object()) return;
  for (auto& [k, v] : j->items()) out.insert(k);
}

void AssetCatalog::EnsureLoaded() {
  if (loaded_) return;
  // Set whatever the reads below bring, so a broken file is logged once and not at every query.
  loaded_ = true;
  hasSpriteManifest_ = FileExists(folder_.Path("sprites.json"));
  hasSoundManifest_ = FileExists(folder_.Path("sounds/sounds.json"));
  ReadKeys("sprites.json", sprites_);
  // Parts of the game may keep their pictures in files of their own under sprites/.
  std::error_code ec;
  std::vector<std::string> extra;
  // With `ec`, a missing sprites folder gives an empty loop instead of an exception.
  for (auto& e : std::filesystem::directory_iterator(folder_.Path("sprites"), ec))
    if (e.path().extension() == ".json") extra.push_back("sprites/" + e.path().filename().string());
  // Directory order is unspecified; sorting fixes the order of reading and of logged errors.
  std::sort(extra.begin(), extra.end());
  for (auto& f : extra) ReadKeys(f, sprites_);
  ReadKeys("sounds/sounds.json", sounds_);
}

bool AssetCatalog::HasSprite(const std::string& n) {
  EnsureLoaded();
  return sprites_.count(n) > 0;
}
bool AssetCatalog::HasSound(const std::string& n) {
  EnsureLoaded();
  return sounds_.count(n) > 0;
}
bool AssetCatalog::HasSpriteManifest() {
  EnsureLoaded();
  return hasSpriteManifest_;
}
bool AssetCatalog::HasSoundManifest() {
  EnsureLoaded();
  return hasSoundManifest_;
}
bool AssetCatalog::HasTemplate(const std::string& n) const { return FileExists(TemplatePath(n)); }
std::set<std::string> AssetCatalog::SpriteNames() {
  EnsureLoaded();
  return sprites_;
}
std::set<std::string> AssetCatalog::SoundNames() {
  EnsureLoaded();
  return sounds_;
}

std::string AssetCatalog::TemplatePath(const std::string& name) const {
  // Both "a/b" and "a..b" get an empty path.
  if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) return "";
  return folder_.Path("templates/" + name + ".json");
}
std::string AssetCatalog::ScenePath(const std::string& name) const { return folder_.Path("scenes/" + name + ".json"); }

}  // namespace qx
