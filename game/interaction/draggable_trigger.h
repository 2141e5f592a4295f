#pragma once
// Drags a world object with the press-and-drag callbacks of its collider; the object keeps its
// own depth. Screen and world coincide, so the pointer position is used as it is.
#include "engine/scene/registry.h"

namespace qx {

class DraggableTrigger : public Component {
 public:
  Vec2 offset;  ///< object position minus pointer position at the press

  static void Bind(Binder& b);

  void OnMouseDown() override;
  void OnMouseDrag() override;
};

}  // namespace qx
