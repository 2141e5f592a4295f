#pragma once
// An interface element the player picks up and moves with a finger, optionally along one axis,
// either by setting its position or by moving its physics body. Let go where no finger could take
// it up again (its middle off the canvas, under a bar or under anything else that takes the touch), it glides
// back to where it was picked up, unless the level moved it, switched it off or was answered.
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
  /// While dragged, the piece's top edge stays at or below this canvas y, so it cannot be laid
  /// over what a scene keeps in view above it (a question); 0 leaves it free.
  float topLimit = 0;
  Weak<Rigidbody2D> rb;
  Vec2 offset;
  int pointerId = -1;

  static void Bind(Binder& b);

  /// Game time after a release before the piece is checked: the level's own answer to the drop
  /// (a trigger at the next physics step, a snap, a tween) comes first.
  static constexpr float kSettleSeconds = 0.15f;
  static constexpr float kGlideSeconds = 0.35f;

  void OnStart() override;
  void OnUpdate() override;
  double NextDue() const override { return dragging || settleLeft_ > 0 || glideLeft_ > 0 ? 0 : kNeverDue; }
  void OnDisable() override;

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
  /// Whether a press on the middle of the element, where it is now, lands on it or on another
  /// piece that can be moved off it (not off the canvas, not on a bar or a picture over it).
  bool ReachableAtMiddle() const;
  /// Gliding back to where it was picked up.
  bool returning() const { return glideLeft_ > 0; }

 private:
  void CheckReleased();
  void MoveTo(Vec2 p);

  bool warnedNoBody_ = false;
  bool pickedReachable_ = false;  ///< its middle took the touch where it was picked up
  Vec2 pickedAt_, releasedAt_, glideFrom_;
  float settleLeft_ = 0, glideLeft_ = 0;
};

}  // namespace qx

QX_ENUM_NAMES(qx::DragType, "Horizontal", "Vertical", "Both");
