#pragma once
// A number-entry level on a tiny scene: the level's controls, a game manager with the shared
// marker templates and an audio manager whose click is recorded.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/auto_destroy_self.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {

class LevelSceneTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    MakeManager([](GameManager& m) {
      m.correctPrefab = TemplateRef{"CorrectMarker"};
      m.wrongPrefab = TemplateRef{"WrongMarker"};
    });
    AudioManager* am = MakeAudioManager();
    am->sounds[SoundType::buttonClick] = SoundRef{"buttonClick"};
  }

  /// Loads `objects` (a JSON list body) plus a "level" object carrying `component`, as a scene of
  /// its own name (scene files are cached by name).
  void LoadLevel(const std::string& objects, const std::string& component) {
    scene = "LevelUnderTest" + std::to_string(loads++);
    WriteScene(scene, R"({"objects": [)" + objects + R"(, {"name": "level", "components": [)" + component + "]}]}");
    ASSERT_TRUE(engine->LoadSceneNow(scene));
    Frames(1);
  }

  Button* Key(const std::string& name) {
    Object* o = engine->Find(name);
    return o ? o->GetComponent<Button>() : nullptr;
  }
  /// Clicks a button the way a tap does: only while it is interactable.
  void Press(const std::string& name) {
    Button* b = Key(name);
    ASSERT_NE(b, nullptr) << name;
    if (b->IsInteractable()) b->OnClickInvoke();
    Frames(1);
  }
  std::string Shown() {
    Object* o = engine->Find("inputField");
    return o && o->GetComponent<Text>() ? o->GetComponent<Text>()->text : "<no inputField>";
  }
  int Markers(bool correct) {
    int n = 0;
    engine->ForEachComponent([&](Component& c) {
      auto* m = dynamic_cast<AutoDestroySelf*>(&c);
      if (m && !m->gameObject()->destroyRequested() && (m->Kind() == MarkerKind::correct) == correct) ++n;
    });
    return n;
  }
  int Clicks() { return PlayedCount("buttonClick"); }
  /// A finger down, up or sliding to a point over `frames` frames, each followed by a frame.
  void Down(int finger, Vec2 at) {
    engine->input.PointerDown(finger, at);
    Frames(1);
  }
  void Up(int finger) {
    engine->input.PointerUp(finger);
    Frames(1);
  }
  void Move(int finger, Vec2 to, int frames = 5) {
    Vec2 from = engine->input.FindTouch(finger)->position;
    for (int i = 1; i <= frames; ++i) {
      engine->input.PointerMove(finger, Vec2::Lerp(from, to, float(i) / float(frames)));
      Frames(1);
    }
  }
  /// Game time in whole frames.
  void Seconds(float s) { Frames(int(s * 60 + 0.5f)); }

  std::string scene;
  int loads = 0;
};

}  // namespace qx::test
