#pragma once
// The start screen's one button: continue at the furthest unlocked level.
#include "engine/scene/registry.h"
#include "engine/ui/button.h"

namespace qx {

class StartPanel : public Component {
 public:
  Weak<Button> readyButton;
  void OnStart() override;
  static void Bind(Binder& b);
};

}  // namespace qx
