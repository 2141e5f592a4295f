// "In which month do people sleep the least?": March, February or May. Nights are counted, not
// hours, and February has the fewest.
#include "game/levels/level13.h"

#include "game/levels/answer_markers.h"

namespace qx {

void Level13::OnStart() {
  if (auto* b = feb.Get()) {
    Weak<Button> weak(b);
    b->onClick.AddListener(this, [this, weak] {
      if (over || !weak) return;
      over = true;
      weak->interactable = false;
      RightAnswerAt(corr, weak->gameObject()->Position(), *gameObject());
    });
  }
  for (auto* month : {&march, &may}) {
    auto* b = month->Get();
    if (!b) continue;
    Weak<Button> weak(b);
    b->onClick.AddListener(this, [this, weak] {
      if (weak) WrongAnswerAt(wrong, weak->gameObject()->Position(), *gameObject());
    });
  }
}

void Level13::Bind(Binder& b) {
  b.Field("wrong", &Level13::wrong)
      .Field("corr", &Level13::corr)
      .Field("march", &Level13::march)
      .Field("feb", &Level13::feb)
      .Field("may", &Level13::may);
}

QX_COMPONENT(Level13);

}  // namespace qx
