// "Find X and Y": X / Y = (12 / 2) - 2, that is 4. Nothing can be typed; the 8 and the 2 lying
// on the desk are the answer, dragged onto the letters: 8 onto X and 2 onto Y.
#include "game/levels/level81_other2.h"

#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"
#include "game/levels/drop_checks.h"

namespace qx {

void Level81_other2::OnStart() {
  if (TriggerEmitter* eight = _8.Get())
    eight->OnTriggerEnter2d.AddListener(this, [this, eight](Collider2D& other) {
      if (IsTagged(other, "Player")) Placed(eight, _8touched, _2touched, "8 / Y = (12 / 2) - 2");
    });
  if (TriggerEmitter* two = _2.Get())
    two->OnTriggerEnter2d.AddListener(this, [this, two](Collider2D& other) {
      if (IsTagged(other, "Enemy")) Placed(two, _2touched, _8touched, "X / 2 = (12 / 2) - 2");
    });
}

void Level81_other2::Placed(TriggerEmitter* figure, bool& touched, bool otherTouched, const char* halfDone) {
  figure->gameObject()->SetActive(false);
  touched = true;
  if (!otherTouched) {
    if (q) q->SetText(halfDone);
    return;
  }
  if (q) q->SetText("8 / 2 = (12 / 2) - 2");
  ExtensionMethods::WaitAndDo(this, 1.5f, [this] { RightAnswerInside(*gameObject()); });
}

void Level81_other2::Bind(Binder& b) {
  b.Field("q", &Level81_other2::q).Field("_8", &Level81_other2::_8).Field("_2", &Level81_other2::_2);
}

QX_COMPONENT(Level81_other2);

}  // namespace qx
