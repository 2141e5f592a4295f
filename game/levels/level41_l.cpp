// "Complete the _evel please": the question itself is what is incomplete; the L that fell out of
// it lies on the floor and goes back into the question.
#include "game/levels/level41_l.h"

#include "game/core/extension_methods.h"
#include "game/core/strings.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"
#include "game/levels/drop_checks.h"

namespace qx {

void Level41_L::OnTriggerEnter2D(Collider2D&) {
  if (over) return;
  over = true;
  if (auto* t = q.Get()) t->SetText(Strings::In(context()).Get("lv39_complete").value_or("Complete the level please"));
  if (auto* own = object().GetComponent<Text>()) own->SetEnabled(false);
  // The letter is gone from the floor; the finger must not keep dragging an invisible one.
  StopDragging(object().GetComponent<DraggableItem>());
  ExtensionMethods::WaitAndDo(this, 1.5f, [this] {
    Object& parent = ParentOrRoot(object());
    RightAnswerAt(parent.Position(), parent);
  });
}

void Level41_L::Bind(Binder& b) { b.Field("q", &Level41_L::q); }

QX_COMPONENT(Level41_L);

}  // namespace qx
