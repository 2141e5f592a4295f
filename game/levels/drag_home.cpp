#include "game/levels/drag_home.h"

#include "engine/tween/object_tweens.h"
#include "game/interaction/draggable_item.h"

namespace qx {

void DragHome::OnStart() {
  home = object().Position();
  auto* item = object().GetComponent<DraggableItem>();
  if (!item) return;
  // A new grab stops the slide home so the finger and the tween do not fight.
  item->DragStartedEvent.AddListener(this, [this] { Tweens(*this).KillTarget(object()); });
  item->DragEndedEvent.AddListener(this, [this] {
    Tweens(*this).KillTarget(object());
    DOMove(&object(), home, duration)->SetEase(Ease::OutQuad);
  });
}

void DragHome::Bind(Binder& b) { b.Field("duration", &DragHome::duration); }

QX_COMPONENT(DragHome);

}  // namespace qx
