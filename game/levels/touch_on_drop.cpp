/*
 * Turns the object's collider off when a drag starts and on again when it ends.
 */
#include "game/levels/touch_on_drop.h"

#include "engine/physics/collider.h"
#include "game/interaction/draggable_item.h"

namespace qx {

void TouchOnDrop::OnStart() {
  auto* item = object().GetComponent<DraggableItem>();
  if (!item) return;
  item->DragStartedEvent.AddListener(this, [this] {
    // Looked up at each event, so a collider added after OnStart is switched too.
    if (auto* c = object().GetComponent<Collider2D>()) c->SetEnabled(false);
  });
  item->DragEndedEvent.AddListener(this, [this] {
    if (auto* c = object().GetComponent<Collider2D>()) c->SetEnabled(true);
  });
}

QX_COMPONENT(TouchOnDrop);

}  // namespace qx
