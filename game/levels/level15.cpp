// "You pass the runner in 9th place": you take their place, so you are 9th, not 8th.
// The player counts up to the place with plus and minus and submits it.
#include "game/levels/level15.h"

#include "game/levels/answer_markers.h"

namespace qx {

void Level15::Submitted(int count) {
  if (over_) return;
  if (count != correctValue) {
    WrongAnswerAt(wrongIconPrefab, AnswerPlace(), object());
    return;
  }
  over_ = true;
  LockSubmit();
  // The tick stands aside: the runner taking the 9th place is the answer.
  RightAnswerAt(correctIconPrefab, BesideSubmit(), object());
}

void Level15::Bind(Binder& b) {
  BindCounter(b);
  b.Field("correctValue", &Level15::correctValue)
      .Field("correctIconPrefab", &Level15::correctIconPrefab)
      .Field("wrongIconPrefab", &Level15::wrongIconPrefab);
}

QX_COMPONENT(Level15);

}  // namespace qx
