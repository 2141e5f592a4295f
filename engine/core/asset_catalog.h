#pragma once
// The names of the sprites, sounds and templates an asset folder holds: scene files may use
// only those. Read on first use and kept until the folder changes.
#include <set>
#include <string>

namespace qx {

class Assets;

class AssetCatalog {
 public:
  explicit AssetCatalog(const Assets& folder) : folder_(folder) {}
  AssetCatalog(const AssetCatalog&) = delete;
  AssetCatalog& operator=(const AssetCatalog&) = delete;

  bool HasSprite(const std::string& n);
  bool HasSound(const std::string& n);
  bool HasTemplate(const std::string& n) const;
  /// Whether sprites.json / sounds/sounds.json exist at all.
  bool HasSpriteManifest();
  bool HasSoundManifest();
  /// Forget what was read (the asset folder changed).
  void Reload();
  std::set<std::string> SpriteNames();
  std::set<std::string> SoundNames();

  /// The file of a template ("" for a name that would leave the templates folder).
  std::string TemplatePath(const std::string& name) const;
  /// The file of a scene.
  std::string ScenePath(const std::string& name) const;

 private:
  void EnsureLoaded();
  void ReadKeys(const std::string& relPath, std::set<std::string>& out) const;
  const Assets& folder_;
  bool loaded_ = false;
  bool hasSpriteManifest_ = false, hasSoundManifest_ = false;
  std::set<std::string> sprites_, sounds_;
};

}  // namespace qx
