// "Type the smallest three-digit number": the pad takes only three digits, so 100 looks like
// the answer. The minus sign lying beside the display can be dragged in front of 999: -999.
#include "game/levels/level76.h"

#include "engine/tween/object_tweens.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"

namespace qx {

namespace {
constexpr float kSlide = 120;
}

void Level76::OnStart() {
  DigitPadLevel::OnStart();
  if (Object* d = display.Get()) displayHome = d->Position();
  if (Text* t = inputField.Get()) fieldHome = t->gameObject()->Position();
  if (TriggerEmitter* m = minus.Get()) {
    minusStartPos = m->gameObject()->Position();
    m->OnTriggerStay2d.AddListener(this, [this](Collider2D&) { MinusTouching(); });
  }
}

void Level76::MinusTouching() {
  Text* field = inputField.Get();
  if (!field || field->text != "999") return;
  field->text = "-999";
  if (minus) minus->gameObject()->SetActive(false);
  SlideEntry(true);
}

// Slid left, the entry leaves room on its right for the tick, so the minus it took in stays seen.
void Level76::SlideEntry(bool left) {
  Vec2 by{left ? -kSlide : 0, 0};
  if (Object* d = display.Get()) DOMove(d, displayHome + by, 0.2f)->SetEase(Ease::OutQuad);
  if (Text* t = inputField.Get()) DOMove(t->gameObject(), fieldHome + by, 0.2f)->SetEase(Ease::OutQuad);
}

// The minus comes back only once it was used up; a minus lying somewhere stays where it is.
void Level76::Cleared() {
  TriggerEmitter* m = minus.Get();
  if (!m || m->gameObject()->activeSelf()) return;
  SlideEntry(false);
  Object* sign = m->gameObject();
  sign->SetActive(true);
  sign->SetPosition(minusStartPos);
  if (auto* drag = sign->GetComponent<DraggableItem>()) drag->OnPointerUp();
}

void Level76::RightAnswer(Vec2 at) { RightAnswerAt(at, object()); }

void Level76::WrongAnswer(Vec2 at) { WrongAnswerAt(at, object()); }

void Level76::Bind(Binder& b) {
  BindPad(b);
  b.Field("maxLength", &Level76::maxLength).Field("minus", &Level76::minus).Field("display", &Level76::display);
}

QX_COMPONENT(Level76);

}  // namespace qx
