// "Stop the alarm!": the clock has three buttons and none of them stops it alone. Only three
// fingers down at the same time (on any of the buttons, even one) silence it. Fingers land one
// after another, so the buttons shrug only once no new finger has come for a moment.
#include "game/levels/level48.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/ui/nope_wiggle.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

namespace {
// Long enough for a hand to put down three fingers one by one.
constexpr float kSettleSeconds = 0.6f;
}  // namespace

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
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { RightAnswerAt(object().Position(), object()); });
    return;
  }
  lone.emplace_back(sender);
  int serial = ++pressSerial;
  ExtensionMethods::WaitAndDo(this, kSettleSeconds, [this, serial] {
    if (gameOver || serial != pressSerial) return;
    for (auto& b : lone)
      if (b) NopeWiggle::PlayOn(b.Get());
    lone.clear();
  });
}

// Also after success: nothing reads the count then.
void Level48::release() { --presses; }

void Level48::Bind(Binder& b) {
  b.Field("btn1", &Level48::btn1)
      .Field("btn2", &Level48::btn2)
      .Field("btn3", &Level48::btn3)
      .Field("clock", &Level48::clock);
}

QX_COMPONENT(Level48);

}  // namespace qx
