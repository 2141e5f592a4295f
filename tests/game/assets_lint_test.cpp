// Every scene and template of the game loads: no unknown component, field, sprite, sound, template
// or object anywhere in assets/.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/assets.h"
#include "engine/scene/engine.h"
#include "engine/scene/loader.h"

namespace qx {
namespace {

namespace fs = std::filesystem;

TEST(AssetsLint, EverySceneAndTemplateLoads) {
  Engine engine;
  Assets& assets = engine.context().assets();
  int checked = 0;
  for (const char* folder : {"scenes", "templates"}) {
    for (auto& e : fs::directory_iterator(assets.Path(folder))) {
      if (e.path().extension() != ".json") continue;
      std::string error;
      EXPECT_TRUE(SceneBuilder::CheckFile(assets, e.path().string(), std::string(folder) == "templates", error))
          << error;
      ++checked;
    }
  }
  EXPECT_GE(checked, 80) << "the level scenes, the screens and the templates";
}

TEST(AssetsLint, EveryLevelNumberHasAScene) {
  Engine engine;
  for (int n = 0; n < 78; ++n) EXPECT_TRUE(engine.SceneExists("Level" + std::to_string(n))) << n;
  for (const char* screen : {"StartScreen", "NextLevel"}) EXPECT_TRUE(engine.SceneExists(screen)) << screen;
}

}  // namespace
}  // namespace qx
