#pragma once
// An interface element the player picks up and moves with a finger, optionally along one axis,
// either by setting its position or by moving its physics body.
#include "engine/core/event.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/pointer_trigger.h"

namespace qx {

enum class DragType { Horizontal = 0, Vertical = 1, Both = 2 };

class DraggableItem : public PointerTrigger {
 public:
  Event<> DragStartedEvent;
  Event<> DragEndedEvent;
  DragType dragType = DragType::Both;
  bool dragging = false;
  bool useRb2d = false;
  Weak<Rigidbody2D> rb;
  Vec2 offset;
  int pointerId = -1;

  static void Bind(Binder& b);

  void OnStart() override;
  void OnUpdate() override;

  // Press starts a drag that follows the pointer with that id; the release ends it (whether or
  // not a drag is in progress). A pointer id without a touch follows the primary pointer.
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerDown(const PointerEventData& e) { OnPointerDown(e.pointerId); }
  void OnPointerDown(int pointer);
  void OnPointerDown();
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerUp(const PointerEventData&) { OnPointerUp(); }
  void OnPointerUp(int pointer);
  void OnPointerUp();

  /// Where the followed pointer is now (canvas units).
  Vec2 FingerPosition() const;
  /// The point the element is moved to this frame.
  Vec2 TargetPoint() const;

 private:
  bool warnedNoBody_ = false;
};

}  // namespace qx

QX_ENUM_NAMES(qx::DragType, "Horizontal", "Vertical", "Both");
