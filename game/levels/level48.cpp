// "Stop the alarm!": the clock has three buttons and none of them stops it alone. Only three
// fingers down at the same time (on any of the buttons, even one) silence it; a press that is
// not joined within a quarter of a second shows a cross, and the late fingers still count.
#include "game/levels/level48.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "game/core/extension_methods.h"
#include "game/core/game_manager.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level48::OnStart() {
  if (!btn1 || !btn2 || !btn3) {
    Log::Error(object().Path() + ": Level48 needs btn1, btn2 and btn3 (ButtonExtended)");
    return;
  }
  for (auto* b : {btn1.Get(), btn2.Get(), btn3.Get()}) {
    Weak<Object> sender(b->gameObject());
    b->onPress.AddListener(this, [this, sender] {
      if (sender) press(sender.Get());
    });
    b->onRelease.AddListener(this, [this] { release(); });
  }
}

void Level48::press(Object* sender) {
  if (gameOver) return;
  if (++presses == 3) {
    gameOver = true;
    if (auto* alarm = object().GetComponent<AudioSource>()) alarm->Stop();
    if (auto* c = clock.Get()) c->Play("Stopped");
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
      if (auto* gm = GameManager::instance.Get()) RightAnswerAt(gm->correctPrefab, object().Position(), object());
    });
    return;
  }
  Weak<Object> pressed(sender);
  ExtensionMethods::WaitAndDo(this, 0.25f, [this, pressed] {
    auto* gm = GameManager::instance.Get();
    if (gameOver || !gm || !pressed) return;
    WrongAnswerAt(gm->wrongPrefab, pressed->Position(), object());
  });
}

// Also after success: nothing reads the count then.
void Level48::release() { --presses; }

void Level48::Bind(Binder& b) {
  b.Field("btn1", &Level48::btn1).Field("btn2", &Level48::btn2).Field("btn3", &Level48::btn3).Field("clock", &Level48::clock);
}

QX_COMPONENT(Level48);

}  // namespace qx
