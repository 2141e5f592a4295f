/*
 * Helpers for judging a drop and then retiring the item.
 */
#include "game/levels/drop_checks.h"

#include "game/interaction/draggable_item.h"

namespace qx {

bool IsTagged(const Collider2D& other, std::string_view tag) {
  const Object* o = other.gameObject();
  return o && o->tag == tag;
}

void StopDragging(DraggableItem* item) {
  if (!item) return;
  // Released before disabling, so listeners still get the end of the drag.
  if (item->dragging) item->OnPointerUp();
  item->SetEnabled(false);
}

}  // namespace qx
