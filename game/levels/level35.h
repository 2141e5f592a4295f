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
  void release();
  int Presses() const { return presses; }
  static void Bind(Binder& b);

 private:
  int presses = 0;
  bool gameOver = false;
};

}  // namespace qx
