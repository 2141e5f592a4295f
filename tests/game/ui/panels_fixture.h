#pragma once
// A level scene that holds only the in-level bars and panels (the LevelUI template), with a game
// manager and an audio manager.
#include <string>

#include "engine/ui/button.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {

class PanelsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    const fs::path build = QX_DEFAULT_ASSET_DIR;
    UseAssets(root.string());
    for (int n = 0; n < 8; ++n) WriteScene("Level" + std::to_string(n), R"({"objects": [{"template": "LevelUI"}]})");
    gm = MakeManager();
    MakeAudioManager();
  }

  /// Opens the level at `index` and runs its first frame.
  void Open(int index) {
    gm->OpenLevel(index);
    Frames(2);
    ASSERT_EQ(engine->ActiveSceneName(), "Level" + std::to_string(index));
  }
  Button* ButtonAt(const std::string& path) {
    Object* o = engine->Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->GetComponent<Button>() : nullptr;
  }
  /// A click as a tap makes it: only while the button is interactable.
  void Click(const std::string& path) {
    if (Button* b = ButtonAt(path); b && b->IsInteractable()) b->OnClickInvoke();
  }
  int Count(const std::string& event) {
    int n = 0;
    for (auto& name : EventNames()) n += name == event;
    return n;
  }

  GameManager* gm = nullptr;
};

}  // namespace qx::test
