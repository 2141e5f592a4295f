// "Which button is the right one?": neither is; pressing one while the other is still held
// answers right. A lone press does nothing (the first button only clicks), and the button
// shrugs when let go.
#include "game/levels/level35.h"

#include "engine/core/log.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/nope_wiggle.h"
#include "game/core/audio_manager.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level35::OnStart() {
  if (!btn1 || !btn2) {
    Log::Error(object().Path() + ": Level35 needs both btn1 and btn2 (ButtonExtended)");
    return;
  }
  Weak<Object> first(btn1->gameObject()), second(btn2->gameObject());
  btn1->onPress.AddListener(this, [this, first] {
    press(first.Get());
    if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
  });
  btn2->onPress.AddListener(this, [this, second] { press(second.Get()); });
  btn1->onRelease.AddListener(this, [this, first] { release(first.Get()); });
  btn2->onRelease.AddListener(this, [this, second] { release(second.Get()); });
}

void Level35::press(Object*) {
  if (gameOver) return;
  int p = presses++;
  if (p != 1) return;
  gameOver = true;
  // Both sink together, so the answer shows as the two pressed buttons, not only the tick.
  // They stay lit, not greyed: greyed they read as switched off, as if the press had failed.
  for (ButtonExtended* b : {btn1.Get(), btn2.Get()})
    if (b) DOScale(b->gameObject(), 0.85f, 0.15f);
  RightAnswerAt(object().Position(), object());
}

void Level35::release(Object* sender) {
  --presses;
  // Let go before the other was pressed: alone it does nothing, and the button says so.
  if (!gameOver && sender) NopeWiggle::PlayOn(sender);
}

void Level35::Bind(Binder& b) { b.Field("btn1", &Level35::btn1).Field("btn2", &Level35::btn2); }

QX_COMPONENT(Level35);

}  // namespace qx
