#pragma once
// A headless app on an asset folder of a test's own: the folder with its scenes, the build's fonts
// (a text needs them wherever the scenes are), and the options that start an app on it. The
// folder goes with the object.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/assets.h"
#include "engine/platform/app.h"
#include "engine/render/text_raster.h"

namespace qx::test {

class AppFolder {
 public:
  /// A fresh folder named after `tag` and the process, with an empty sprite manifest.
  explicit AppFolder(const std::string& tag)
      : dir_(std::filesystem::temp_directory_path() / ("qx_" + tag + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "scenes");
    Write("sprites.json", "{}");
    TextRaster::SetFontPaths({Assets::DefaultPath("fonts/regular.ttf"), Assets::DefaultPath("fonts/bold.ttf"),
                              Assets::DefaultPath("fonts/emoji.ttf")});
  }
  ~AppFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  AppFolder(const AppFolder&) = delete;
  AppFolder& operator=(const AppFolder&) = delete;

  void Write(const std::string& relative, const std::string& text) const { std::ofstream(dir_ / relative) << text; }
  /// scenes/NAME.json with one object carrying a component of `type`.
  void SceneWith(const std::string& name, const std::string& type) const {
    Write("scenes/" + name + ".json",
          R"({"objects": [{"name": "mark", "components": [{"type": ")" + type + R"("}]}]})");
  }

  /// A headless app on this folder that starts on `scene`, its data in the folder's data/.
  AppOptions Headless(const std::string& scene) const {
    AppOptions o;
    o.headless = true;
    o.assetRoot = dir_.string();
    o.startScene = scene;
    o.dataFolder = (dir_ / "data").string();
    return o;
  }

  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace qx::test
