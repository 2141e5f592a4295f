// A yard full of dogs, and one of them is not a dog: a cat walks among them in the same pose.
// Every dog tapped says no; the cat passes the level.
#include "game/levels/level43_new.h"

#include "game/levels/answer_markers.h"

namespace qx {

void Level43_new::OnStart() {
  if (auto* b = cat.Get()) {
    Weak<Button> weak(b);
    b->onClick.AddListener(this, [this, weak] {
      if (over || !weak || !GameRuns(*this)) return;
      over = true;
      weak->interactable = false;
      RightAnswerAt(weak->gameObject()->Position(), *gameObject());
    });
  }
  for (auto& ref : dog) {
    auto* b = ref.Get();
    if (!b) continue;
    Weak<Button> weak(b);
    b->onClick.AddListener(this, [this, weak] {
      // Once the cat is found the dogs only stand back.
      if (weak && !over) WrongAnswerAt(weak->gameObject()->Position(), *gameObject());
    });
  }
}

void Level43_new::Bind(Binder& b) { b.Field("cat", &Level43_new::cat).Field("dog", &Level43_new::dog); }

QX_COMPONENT(Level43_new);

}  // namespace qx
