// "Which button is the right one?": neither is; pressing one while the other is still held
// answers right. A lone press does nothing (the first button only clicks).
#include "game/levels/level35.h"

#include "engine/core/log.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/image.h"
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
  btn1->onRelease.AddListener(this, [this] { release(); });
  btn2->onRelease.AddListener(this, [this] { release(); });
}

void Level35::press(Object*) {
  if (gameOver) return;
  int p = presses++;
  if (p != 1) return;
  gameOver = true;
  // Both sink together, so the answer shows as the two pressed buttons, not only the tick.
  for (ButtonExtended* b : {btn1.Get(), btn2.Get()})
    if (b) {
      DOScale(b->gameObject(), 0.85f, 0.15f);
      if (auto* img = b->gameObject()->GetComponent<Image>()) DOColor(img, Color{0.72f, 0.72f, 0.72f, 1}, 0.15f);
    }
  RightAnswerAt(object().Position(), object());
}

void Level35::release() { --presses; }

void Level35::Bind(Binder& b) { b.Field("btn1", &Level35::btn1).Field("btn2", &Level35::btn2); }

QX_COMPONENT(Level35);

}  // namespace qx
