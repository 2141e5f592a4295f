// "10 fish, 2 drown and 3 swim away": fish cannot drown and a tank has nowhere to swim to, so
// there are still 10. Turning the phone upside down once makes the fish turn round to face the player.
#include "game/levels/level36.h"

#include "engine/scene/engine.h"
#include "engine/tween/animator.h"
#include "engine/tween/object_tweens.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level36::OnUpdate() {
  if (asd || GetInput().orientation != DeviceOrientation::PortraitUpsideDown) return;
  asd = true;
  PlayLevel37();
}

void Level36::PlayLevel37() {
  // The state is named on the level's animator; the fish turn by tweens of their own.
  if (auto* a = object().GetComponent<Animator>()) a->Play("level37");
  float delay = 0;
  for (auto& f : fish) {
    if (!f) continue;
    DORotate(f.Get(), f->localRotation + 180, 0.6f)->SetEase(Ease::OutBack).SetDelay(delay);
    delay += 0.08f;
  }
}

void Level36::Submitted(int count) {
  if (!GameRuns(*this)) return;
  if (count != answer) {
    WrongAnswerAt(AnswerPlace(), object());
    return;
  }
  LockSubmit();
  if (isCompleted) return;
  isCompleted = true;
  // The tick stands aside, so the closed tank and its ten fish stay in view.
  RightAnswerAt(BesideSubmit(), object());
}

void Level36::Bind(Binder& b) {
  BindCounter(b);
  b.Field("fish", &Level36::fish);
}

QX_COMPONENT(Level36);

}  // namespace qx
