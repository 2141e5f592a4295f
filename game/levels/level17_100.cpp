// "Make it 100!": the screen shows 10 and a donut; the donut is round like a zero, so putting it
// after the 10 makes 100.
#include "game/levels/level17_100.h"

#include "engine/tween/object_tweens.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level17_100::OnTriggerEnter2D(Collider2D&) {
  if (Object* s = stuff.Get()) {
    // The donut lets go of the finger and settles in the slot, so the screen reads 100.
    if (auto* item = object().GetComponent<DraggableItem>(); item && item->enabled()) {
      item->OnPointerUp();
      item->SetEnabled(false);
    }
    Tweens(*this).KillTarget(object());
    DOMove(&object(), s->Position(), 0.2f)->SetEase(Ease::OutQuad);
    s->SetActive(false);
  }
  if (Object* at = parent.Get()) RightAnswerAt(corr, at->Position(), *at);
}

void Level17_100::Bind(Binder& b) {
  b.Field("stuff", &Level17_100::stuff).Field("corr", &Level17_100::corr).Field("parent", &Level17_100::parent);
}

QX_COMPONENT(Level17_100);

}  // namespace qx
