// "Which is heavier: a kilo of cotton or a kilo of iron?" Iron feels heavier, but both are a
// kilo: the answer is the button between them, and the explanation comes with the tick.
#include "game/levels/level74.h"

#include "game/levels/answer_markers.h"

namespace qx {

void Level74::OnStart() {
  auto* b = btn.Get();
  if (!b) return;
  Weak<Button> weak(b);
  b->onClick.AddListener(this, [this, weak] {
    if (!weak || !weak->interactable || !GameRuns(*this)) return;
    weak->interactable = false;
    if (explainer) explainer->SetActive(true);
    RightAnswerAt(gameObject()->Position(), *gameObject());
  });
}

void Level74::Bind(Binder& b) { b.Field("btn", &Level74::btn).Field("explainer", &Level74::explainer); }

QX_COMPONENT(Level74);

}  // namespace qx
