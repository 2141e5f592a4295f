/*
 * Moves an object with a pointer: a press stores the gap between object and finger, each update
 * during the drag adds that gap to the finger's present place, and a release ends it. The press
 * and release overloads funnel into the int versions, which change the state and raise the events.
 */
#include "game/interaction/draggable_item.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace qx {

QX_COMPONENT(DraggableItem);

void DraggableItem::Bind(Binder& b) {
  PointerTrigger::Bind(b);
  b.Field("DragStartedEvent", &DraggableItem::DragStartedEvent)
      .Field("DragEndedEvent", &DraggableItem::DragEndedEvent)
      .Field("dragType", &DraggableItem::dragType)
      .Field("useRb2d", &DraggableItem::useRb2d)
      .Method("OnPointerDown", static_cast<void (DraggableItem::*)()>(&DraggableItem::OnPointerDown))
      .Method("OnPointerUp", static_cast<void (DraggableItem::*)()>(&DraggableItem::OnPointerUp));
}

void DraggableItem::OnStart() {
  if (!useRb2d) return;
  rb.Reset(object().GetComponent<Rigidbody2D>());
  if (!rb && !warnedNoBody_) {
    warnedNoBody_ = true;
    Log::Warn("DraggableItem on \"" + object().Path() + "\": useRb2d is set but the object has no Rigidbody2D");
  }
}

Vec2 DraggableItem::FingerPosition() const {
  Engine* e = Engine::Current();
  if (!e) return {};
  const Input& in = e->input;
  // The pointer of the press, else the primary one: a mouse has no touch of its own, and a
  // finger that lifted leaves no entry.
  if (const Touch* t = in.FindTouch(pointerId)) return t->position;
  if (const Touch* t = in.FindTouch(0)) return t->position;
  return in.mousePosition;
}

Vec2 DraggableItem::TargetPoint() const {
  Vec2 finger = FingerPosition();
  Vec2 here = object().Position();
  switch (dragType) {
    // The locked axis takes the object's present coordinate: with offset (5, -3), finger (100, 50)
    // and object (20, 8), Horizontal gives (105, 8).
    case DragType::Horizontal: return {offset.x + finger.x, here.y};
    case DragType::Vertical: return {here.x, offset.y + finger.y};
    case DragType::Both: break;
  }
  return offset + finger;
}

void DraggableItem::OnUpdate() {
  if (!dragging) return;
  Vec2 p = TargetPoint();
  if (useRb2d) {
    // The body carries the transform along at the physics step, with collisions on the way.
    if (Rigidbody2D* body = rb.Get()) body->MovePosition(p);
    return;
  }
  object().SetPosition(p);
  // A drag without a body also puts the item at depth 0; the body path above leaves z alone.
  object().z = 0;
}

void DraggableItem::OnPointerDown(int pointer) {
  pointerId = pointer;
  // FingerPosition reads pointerId, so the id must be set first. Keeping the gap stops the item
  // from jumping so that its origin sits under the finger.
  offset = object().Position() - FingerPosition();
  dragging = true;
  DragStartedEvent.Invoke();
}

void DraggableItem::OnPointerDown(PointerEventData& e) { OnPointerDown(e.pointerId); }
void DraggableItem::OnPointerDown() { OnPointerDown(-1); }

void DraggableItem::OnPointerUp(int) {
  // Cleared before the event, so listeners already see the drag as ended.
  dragging = false;
  DragEndedEvent.Invoke();
}

void DraggableItem::OnPointerUp(PointerEventData&) { OnPointerUp(); }
void DraggableItem::OnPointerUp() { OnPointerUp(-1); }

}  // namespace qx
