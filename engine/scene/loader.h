#pragma once
// Scenes and templates as data: assets/scenes/NAME.json and assets/templates/NAME.json.
// A file that names an unknown component, field, sprite, sound, template or object fails with
// one error naming the file, the object and the field. Any component entry may carry
// "enabled": false to start disabled.
#include <memory>
#include <set>
#include <string>

#include "engine/scene/object.h"

namespace qx {

/// Names of the assets that scene files may refer to.
class AssetCatalog {
 public:
  static AssetCatalog& Get();
  bool HasSprite(const std::string& n);
  bool HasSound(const std::string& n);
  bool HasTemplate(const std::string& n);
  /// Whether sprites.json / sounds/sounds.json exist at all.
  bool HasSpriteManifest();
  bool HasSoundManifest();
  /// Forget what was read (the asset folder changed).
  void Reload();
  std::set<std::string> SpriteNames();
  std::set<std::string> SoundNames();

 private:
  void EnsureLoaded();
  bool loaded_ = false;
  bool hasSpriteManifest_ = false, hasSoundManifest_ = false;
  std::set<std::string> sprites_, sounds_;
};

class SceneBuilder {
 public:
  static bool SceneFileExists(const std::string& name);
  static std::string ScenePath(const std::string& name);
  static std::string TemplatePath(const std::string& name);
  /// Builds a whole scene under a fresh canvas root; nothing of it is live yet. Its references to
  /// persistent objects resolve in `engine`, the one it is built for.
  static std::unique_ptr<Object> BuildScene(const std::string& name, std::string& error, Engine* engine = nullptr);
  /// Builds a template under `parent` and brings it to life there.
  static Object* InstantiateTemplate(const std::string& name, Object* parent, std::string& error);
  /// Rebuilds `original` from its file description under `parent`, keeping its placement.
  static Object* CloneObject(const Object& original, Object* parent, std::string& error);
  /// Loads a scene or template file without bringing anything to life (the lint test).
  static bool CheckFile(const std::string& path, bool isTemplate, std::string& error);
  /// Drops cached template files.
  static void ClearCache();
};

}  // namespace qx
