#pragma once
// The start screen's one button: continue at the furthest unlocked level. A saved game from a newer
// version of the game is said here: progress is not saved until the game is updated.
#include "engine/scene/registry.h"
#include "engine/ui/button.h"

namespace qx {

class StartPanel : public Component {
 public:
  Weak<Button> readyButton;
  Weak<Object> saveNotice;
  void OnStart() override;
  static void Bind(Binder& b);
};

}  // namespace qx
