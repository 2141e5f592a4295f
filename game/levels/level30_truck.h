#pragma once
#include "engine/scene/registry.h"
#include "game/interaction/draggable_item.h"

namespace qx {

class Collider2D;

/// Sits on the draggable truck: a second finger pinches it smaller or bigger while it is dragged;
/// the first collider its trigger meets is the goal.
class Level30_truck : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder&) {}

  static constexpr float scaleMin = 0.4f, scaleMax = 1.3f;
  /// How far the truck drives on into the tunnel once it is through the mouth.
  static constexpr float driveIn = 420;

 private:
  Weak<class DraggableItem> DraggableItem;
  float initialFingersDistance = 0;
  Vec2 initialScale;
  bool over = false;
};

}  // namespace qx
