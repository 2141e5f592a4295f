#pragma once
#include "engine/scene/registry.h"
#include "engine/tween/animator.h"
#include "game/interaction/button_extended.h"

namespace qx {

/// Two green buttons that must be held together; a third button is always wrong.
class Level38 : public Component {
 public:
  Weak<ButtonExtended> btn1, btn2, btn3;
  /// The car and its exhaust play "Vroom" when the engine starts (optional).
  Weak<Animator> car, exhaust;

  void OnStart() override;
  void press(Object* sender);
  void release();
  int Presses() const { return presses; }
  static void Bind(Binder& b);

 private:
  int presses = 0;
  bool gameOver = false;
};

}  // namespace qx
