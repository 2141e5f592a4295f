#pragma once
// A menu screen on its real scene file: the build's sprites (with the part files), the real
// scenes and templates, a game manager with a short level list and an audio manager whose click
// is recorded.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {

class MenuTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const fs::path build = QX_DEFAULT_ASSET_DIR;
    for (const char* scene : {"Levels", "LevelRate", "Shop", "Settings"})
      fs::copy_file(build / "scenes" / (std::string(scene) + ".json"), root / "scenes" / (std::string(scene) + ".json"),
                    fs::copy_options::overwrite_existing);
    UseAssets(root.string());
  }

  GameManager* StartGame(int maxLevel = 8) {
    GameManager* gm = MakeManager([&](GameManager& m) {
      m.maxLevel = maxLevel;
      m.correctPrefab = TemplateRef{"CorrectMarker"};
      m.wrongPrefab = TemplateRef{"WrongMarker"};
    });
    AudioManager* am = MakeAudioManager();
    am->sounds[SoundType::buttonClick] = SoundRef{"buttonClick"};
    return gm;
  }

  /// Loads a scene the way the game does and runs its first frame.
  void Open(const std::string& scene) {
    ASSERT_TRUE(engine->LoadScene(scene)) << scene;
    Frames(2);
    ASSERT_EQ(engine->ActiveSceneName(), scene);
  }

  Object* Find(const std::string& path) {
    Object* o = engine->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  /// Clicks like a tap: only while interactable and shown, and inside a frame (a scene change
  /// asked for outside a frame would replace the scene under the click).
  void Tap(const std::string& path) {
    Object* o = Find(path);
    if (!o) return;
    auto* b = o->GetComponent<Button>();
    ASSERT_NE(b, nullptr) << path;
    if (!o->activeInHierarchy() || !b->IsInteractable()) return;
    Weak<Button> button(b);
    ctx().mainThread().Post([button] {
      if (auto* live = button.Get()) live->OnClickInvoke();
    });
    Frames(1);
  }
  std::string SpriteOf(const std::string& path) {
    Object* o = Find(path);
    auto* image = o ? o->GetComponent<Image>() : nullptr;
    return image ? image->sprite.name : "<no image>";
  }
  std::string TextOf(const std::string& path) {
    Object* o = Find(path);
    auto* text = o ? o->GetComponent<Text>() : nullptr;
    return text ? text->text : "<no text>";
  }
  bool Shown(const std::string& path) {
    Object* o = Find(path);
    return o && o->activeInHierarchy();
  }
  void PauseAndResume() {
    services.OnPause.Invoke(true);
    services.OnPause.Invoke(false);
    Frames(1);
  }
  int Clicks() { return PlayedCount("buttonClick"); }
};

}  // namespace qx::test
