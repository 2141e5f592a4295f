#pragma once
// Lets the player grab draggable pictures by their collider shape rather than their image
// rectangle, so transparent corners do not catch touches. Drags it starts follow the primary
// pointer.
#include "engine/scene/registry.h"
#include "game/interaction/draggable_item.h"

namespace qx {

class TriggerEventSystem : public Component {
 public:
  /// The item whose drag this component started and has not ended yet.
  Weak<DraggableItem> lastItem;

  static void Bind(Binder& b);

  /// The first collider under the primary pointer, topmost first, whose object carries an enabled
  /// DraggableItem and an Image that is not a raycast target; nullptr when none.
  DraggableItem* RaycastWithTransparency();
  /// The same at a given world point.
  DraggableItem* RaycastWithTransparency(Vec2 world);

  void OnUpdate() override;
  double NextDue() const override { return kNeverDue; }  // presses and releases only
};

}  // namespace qx
