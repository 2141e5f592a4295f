#pragma once
#include "engine/scene/registry.h"
#include "engine/tween/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/interaction/button_extended.h"
#include "game/interaction/draggable_item.h"
#include "game/interaction/trigger_emitter.h"

namespace qx {

/// Two kids, one cookie: two fingers, one on each half, pull the halves apart to the kids.
class Level61 : public Component {
 public:
  Weak<TriggerEmitter> left, right;
  Weak<DraggableItem> leftDr, rightDr;
  Weak<ButtonExtended> leftBtn, rightBtn;
  Weak<Animator> cookie;
  Weak<Image> kids;
  SpriteRef kidsHappy;
  Weak<Object> angerFX;
  /// Where the tick stands, under the table and clear of the kids; without it, inside the level.
  Weak<Object> tickSpot;

  void OnStart() override;
  bool Over() const { return over; }
  static void Bind(Binder& b);

 private:
  void Pressed(bool leftSide, const PointerEventData& data);
  void Released(bool leftSide);
  void Triggered(bool leftSide, Collider2D& other);
  void Succeed();

  bool over = false;
  bool leftPressing = false, rightPressing = false, leftSlided = false, rightSlided = false;
  bool bothHeld = false;  ///< both fingers were down at some moment of this press
  Vec2 leftStartPos, rightStartPos;
  // Kept for each side because the drags begin only at the second press.
  PointerEventData leftPointerEventData, rightPointerEventData;
};

}  // namespace qx
