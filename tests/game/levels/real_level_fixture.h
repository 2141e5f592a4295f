#pragma once
// A level on its real scene (without the in-level bars), opened through the game manager on a
// fresh run, and the live correct markers it has shown.
#include <fstream>
#include <string>

#include "engine/ui/image.h"
#include "game/core/auto_destroy_self.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {

class RealLevelTest : public GameTest {
 protected:
  /// A fresh run that opens the level at `index` (= its scene number) on its real scene.
  void Open(int index) {
    const std::string scene = "Level" + std::to_string(index);
    const fs::path build = QX_DEFAULT_ASSET_DIR;
    Json j = Json::parse(std::ifstream(build / "scenes" / (scene + ".json")));
    auto& objects = j["objects"];
    if (!objects.empty() && objects.back().value("template", "") == "LevelUI") objects.erase(objects.size() - 1);
    WriteScene(scene, j.dump());
    UseAssets(root.string());
    Restart();
    GameManager* gm = MakeManager([](GameManager& m) {
      m.maxLevel = 78;
      m.correctPrefab = {"CorrectMarker"};
      m.wrongPrefab = {"WrongMarker"};
    });
    ASSERT_NE(gm, nullptr);
    gm->OpenLevel(index);
    Frames(3);
    ASSERT_EQ(engine->ActiveSceneName(), scene);
  }
  Object* Find(const std::string& name) {
    Object* o = engine->Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o;
  }
  /// The live correct markers (not yet ended).
  int Correct() {
    int n = 0;
    engine->ForEachComponent([&](Component& c) {
      auto* m = dynamic_cast<AutoDestroySelf*>(&c);
      n += m && !m->ended() && !m->gameObject()->destroyRequested() && m->Kind() == MarkerKind::correct;
    });
    return n;
  }
  std::string SpriteOf(const std::string& name) { return Find(name)->GetComponent<Image>()->sprite.name; }
};

}  // namespace qx::test
