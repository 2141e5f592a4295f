#pragma once
// A picture the player may pick up that is not the answer: let go, it slides back to where it
// started, so the screen stays tidy and the player sees that it did nothing.
#include "engine/scene/registry.h"

namespace qx {

class DragHome : public Component {
 public:
  float duration = 0.25f;

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  Vec2 home;
};

}  // namespace qx
