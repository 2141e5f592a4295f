#pragma once
#include "engine/scene/registry.h"
#include "game/interaction/button_extended.h"

namespace qx {

/// The TV turns on only while both of its buttons are held at once.
class Level22 : public Component {
 public:
  TemplateRef corr;
  Weak<ButtonExtended> btn1, btn2;
  /// The lit screen, hidden until the TV is on.
  Weak<Object> ekran;

  void OnStart() override;
  void press();
  void release();
  int Presses() const { return presses; }
  static void Bind(Binder& b);

 private:
  int presses = 0;
  bool gameOver = false;
};

}  // namespace qx
