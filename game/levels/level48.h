#pragma once
#include <vector>

#include "engine/scene/registry.h"
#include "engine/tween/animator.h"
#include "game/interaction/button_extended.h"

namespace qx {

/// The alarm clock's three buttons: it goes quiet only while three fingers are down at once.
class Level48 : public Component {
 public:
  Weak<ButtonExtended> btn1, btn2, btn3;
  /// The ringing clock; it plays its "Stopped" state when the alarm goes quiet (optional).
  Weak<Animator> clock;

  void OnStart() override;
  void press(Object* sender);
  void release();
  int Presses() const { return presses; }
  static void Bind(Binder& b);

 private:
  int presses = 0;
  bool gameOver = false;
  int pressSerial = 0;             ///< counts presses, so a late check knows whether another finger came
  std::vector<Weak<Object>> lone;  ///< buttons pressed since the fingers last settled
};

}  // namespace qx
