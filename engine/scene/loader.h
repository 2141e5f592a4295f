#pragma once
// Scenes and templates as data: assets/scenes/NAME.json and assets/templates/NAME.json.
// A file that names an unknown component, field, sprite, sound, template or object fails with
// one error naming the file, the object and the field. Any component entry may carry
// "enabled": false to start disabled.
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/scene/object.h"

namespace qx {

class SceneBuilder {
 public:
  /// Every file is read from `assets`, the asset folder of the game it is built for.
  static bool SceneFileExists(Assets& assets, const std::string& name);
  /// Builds a whole scene under a fresh canvas root; nothing of it is live yet. Its references to
  /// persistent objects resolve in `engine`, the one it is built for.
  static std::unique_ptr<Object> BuildScene(Assets& assets, const std::string& name, std::string& error,
                                            Engine* engine = nullptr);
  /// Builds a template under `parent` and brings it to life there.
  static Object* InstantiateTemplate(Assets& assets, const std::string& name, Object* parent, std::string& error);
  /// Rebuilds `original` from its file description under `parent`, keeping its placement.
  static Object* CloneObject(Assets& assets, const Object& original, Object* parent, std::string& error);
  /// Loads a scene or template file without bringing anything to life (the lint test); the
  /// templates it uses come from `assets`.
  static bool CheckFile(Assets& assets, const std::string& path, bool isTemplate, std::string& error);
};

}  // namespace qx
