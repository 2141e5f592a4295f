#pragma once
// A level on its real scene from the build's assets (with its bars, or without them), opened
// through the game manager on a fresh run, and the live markers it shows.
#include <fstream>
#include <string>

#include "engine/ui/image.h"
#include "game/core/auto_destroy_self.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {

class RealSceneTest : public GameTest {
 protected:
  /// Opens the level at `index` (= its scene number with the English list); `withBars` false
  /// leaves out the in-level bars and panels (the LevelUI template the scene ends with).
  void Open(int index, bool withBars = true) {
    const std::string scene = "Level" + std::to_string(index);
    const fs::path source = fs::path(QX_DEFAULT_ASSET_DIR) / "scenes" / (scene + ".json");
    if (withBars) {
      fs::copy_file(source, root / "scenes" / (scene + ".json"), fs::copy_options::overwrite_existing);
    } else {
      Json j = Json::parse(std::ifstream(source));
      auto& objects = j["objects"];
      if (!objects.empty() && objects.back().value("template", "") == "LevelUI") objects.erase(objects.size() - 1);
      WriteScene(scene, j.dump());
    }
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
  template <class T>
  T* Get(const std::string& name) {
    Object* o = Find(name);
    T* t = o ? o->GetComponent<T>() : nullptr;
    EXPECT_NE(t, nullptr) << name;
    return t;
  }
  int Markers(MarkerKind kind) {
    int n = 0;
    engine->ForEachComponent([&](Component& c) {
      auto* m = dynamic_cast<AutoDestroySelf*>(&c);
      n += m && !m->ended() && !m->gameObject()->destroyRequested() && m->Kind() == kind;
    });
    return n;
  }
  std::string SpriteOf(const std::string& name) {
    auto* img = Get<Image>(name);
    return img ? img->sprite.name : "<none>";
  }
};

}  // namespace qx::test
