#include "game/interaction/draggable_item.h"

#include <algorithm>
#include <cmath>

#include "engine/core/canvas.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/ease.h"
#include "engine/ui/event_system.h"
#include "game/core/auto_destroy_self.h"

namespace qx {

QX_COMPONENT(DraggableItem);

void DraggableItem::Bind(Binder& b) {
  PointerTrigger::Bind(b);
  b.Field("DragStartedEvent", &DraggableItem::DragStartedEvent)
      .Field("DragEndedEvent", &DraggableItem::DragEndedEvent)
      .Field("dragType", &DraggableItem::dragType)
      .Field("useRb2d", &DraggableItem::useRb2d)
      .Field("topLimit", &DraggableItem::topLimit)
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
  Engine* e = engine();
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
    case DragType::Horizontal:
      return {offset.x + finger.x, here.y};
    case DragType::Vertical:
      return {here.x, offset.y + finger.y};
    case DragType::Both:
      break;
  }
  Vec2 to = offset + finger;
  if (topLimit > 0) {
    Rect r = object().WorldRect();
    to.y = std::min(to.y, topLimit - (r.y + r.h - here.y));
  }
  return to;
}

namespace {

// A piece lying over another can be lifted off it first, so the lower one stays within reach.
bool TakenByAPiece(Object* hit) {
  for (Object* o = hit; o; o = o->Parent())
    if (auto* item = o->GetComponent<DraggableItem>(); item && item->isActiveAndEnabled()) return true;
  return false;
}

// A right answer on screen: the level has what it asked for, wherever the piece was left.
bool LevelAnswered(Engine& engine) {
  bool answered = false;
  engine.ForEachComponent([&](Component& c) {
    auto* m = dynamic_cast<AutoDestroySelf*>(&c);
    answered = answered || (m && !m->ended() && m->Kind() == MarkerKind::correct);
  });
  return answered;
}

}  // namespace

bool DraggableItem::ReachableAtMiddle() const {
  Vec2 mid = object().WorldRect().Center();
  if (mid.x < 0 || mid.y < 0 || mid.x > kCanvasWidth || mid.y > kCanvasHeight) return false;
  return TakenByAPiece(EventSystem::Raycast(*engine(), mid));
}

void DraggableItem::MoveTo(Vec2 p) {
  if (useRb2d) {
    // The body carries the transform along at the physics step, with collisions on the way.
    if (Rigidbody2D* body = rb.Get()) body->MovePosition(p);
    return;
  }
  object().SetPosition(p);
}

void DraggableItem::OnUpdate() {
  if (dragging) {
    MoveTo(TargetPoint());
    return;
  }
  if (settleLeft_ > 0) {
    settleLeft_ -= GetTime().deltaTime;
    if (settleLeft_ <= 0) CheckReleased();
  }
  if (glideLeft_ > 0) {
    glideLeft_ = std::max(0.0f, glideLeft_ - GetTime().deltaTime);
    float t = ApplyEase(Ease::OutQuad, 1 - glideLeft_ / kGlideSeconds);
    MoveTo(glideFrom_ + (pickedAt_ - glideFrom_) * t);
  }
}

void DraggableItem::CheckReleased() {
  Vec2 now = object().Position();
  // A body still travels to the finger's last point after the release: only a level moves others.
  bool movedByLevel = !useRb2d && (std::abs(now.x - releasedAt_.x) > 1 || std::abs(now.y - releasedAt_.y) > 1);
  if (movedByLevel || ReachableAtMiddle() || LevelAnswered(*engine())) return;
  glideFrom_ = now;
  glideLeft_ = kGlideSeconds;
}

void DraggableItem::OnDisable() { settleLeft_ = glideLeft_ = 0; }

void DraggableItem::OnPointerDown(int pointer) {
  settleLeft_ = glideLeft_ = 0;
  pickedAt_ = object().Position();
  pickedReachable_ = ReachableAtMiddle();
  pointerId = pointer;
  offset = object().Position() - FingerPosition();
  dragging = true;
  DragStartedEvent.Invoke();
}

void DraggableItem::OnPointerDown(PointerEventData& e) { OnPointerDown(e.pointerId); }
void DraggableItem::OnPointerDown() { OnPointerDown(-1); }

void DraggableItem::OnPointerUp(int) {
  bool wasDragging = dragging;
  dragging = false;
  // Only a piece that could be taken up where it was picked up is sent back there.
  if (wasDragging && pickedReachable_) {
    releasedAt_ = object().Position();
    settleLeft_ = kSettleSeconds;
  }
  DragEndedEvent.Invoke();
}

void DraggableItem::OnPointerUp(PointerEventData&) { OnPointerUp(); }
void DraggableItem::OnPointerUp() { OnPointerUp(-1); }

}  // namespace qx
