// "Which of these have people walked on?": sun, cloud or moon. Only the moon has had astronauts on it;
// the explanation appears while the tick is still showing.
#include "game/levels/level5.h"

#include "engine/scene/engine.h"
#include "game/core/auto_destroy_self.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level5::OnStart() {
  if (auto* b = ay.Get()) {
    Weak<Button> weak(b);
    b->onClick.AddListener(this, [this, weak] {
      if (over || !weak) return;
      over = true;
      weak->interactable = false;
      if (Object* marker = RightAnswerAt(correctPrefab, weak->gameObject()->Position(), *gameObject()))
        if (auto* m = marker->GetComponent<AutoDestroySelf>()) m->SetTime(3);
      Weak<Object> shown(explainer);
      ExtensionMethods::WaitAndDo(this, 1.0f, [shown] {
        if (shown) shown->SetActive(true);
      });
    });
  }
  for (auto* wrong : {&sun, &cloud}) {
    auto* b = wrong->Get();
    if (!b) continue;
    Weak<Button> weak(b);
    b->onClick.AddListener(this, [this, weak] {
      if (weak) WrongAnswerAt(wrongPrefab, weak->gameObject()->Position(), *gameObject());
    });
  }
}

void Level5::Bind(Binder& b) {
  b.Field("wrongPrefab", &Level5::wrongPrefab)
      .Field("correctPrefab", &Level5::correctPrefab)
      .Field("explainer", &Level5::explainer)
      .Field("sun", &Level5::sun)
      .Field("cloud", &Level5::cloud)
      .Field("ay", &Level5::ay);
}

QX_COMPONENT(Level5);

}  // namespace qx
