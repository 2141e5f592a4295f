#pragma once
#include "engine/scene/registry.h"
#include "game/interaction/button_extended.h"

namespace qx {

/// Two answer buttons; the right answer is both of them held together.
class Level35 : public Component {
 public:
  Weak<ButtonExtended> btn1, btn2;

  void OnStart() override;
  void press(Object* sender);
  /// A press ends; `sender` is the button let go.
  void release(Object* sender = nullptr);
  int Presses() const { return presses; }
  static void Bind(Binder& b);

 private:
  int presses = 0;
  bool gameOver = false;
};

}  // namespace qx
