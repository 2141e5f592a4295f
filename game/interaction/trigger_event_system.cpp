/*
 * Starts and ends drags of pictures that are picked by collider. A press looks for an item under
 * the primary pointer and hands it pointer 0; the release ends that same item's drag. Between the
 * two, lastItem is the only link, and a press that comes while it still holds an item starts
 * nothing.
 */
#include "game/interaction/trigger_event_system.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"

namespace qx {

QX_COMPONENT(TriggerEventSystem);

void TriggerEventSystem::Bind(Binder& b) { b.Field("lastItem", &TriggerEventSystem::lastItem); }

DraggableItem* TriggerEventSystem::RaycastWithTransparency(Vec2 world) {
  for (Collider2D* c : OverlapPointAll(*this, world)) {
    Object& o = c->object();
    auto* item = o.GetComponent<DraggableItem>();
    auto* image = o.GetComponent<Image>();
    // A disabled item takes no pointer events, so it is not grabbed either.
    if (item && item->isActiveAndEnabled() && image && !image->raycastTarget) return item;
  }
  return nullptr;
}

DraggableItem* TriggerEventSystem::RaycastWithTransparency() {
  Engine* e = engine();
  return e ? RaycastWithTransparency(e->input.mousePosition) : nullptr;
}

void TriggerEventSystem::OnUpdate() {
  const Input& in = GetInput();
  if (in.mouseDown && !lastItem) {
    DraggableItem* item = RaycastWithTransparency();
    lastItem.Reset(item);
    if (item) item->OnPointerDown(0);
  }
  // Tested after the press, so a tap that begins and ends within one update still lets go.
  if (in.mouseUp) {
    Weak<DraggableItem> item = lastItem;
    lastItem.Reset();
    if (DraggableItem* it = item.Get()) it->OnPointerUp();
  }
}

}  // namespace qx
