#pragma once
#include <vector>

#include "engine/tween/animator.h"
#include "engine/ui/button.h"

namespace qx {

class Level82 : public Component {
 public:
  std::vector<Weak<Button>> buttons;
  /// The order labels: label k marks the (k + 1)-th tap. Hidden until given.
  std::vector<Weak<Object>> numbers;
  /// The rocket and the smoke under it play "Liftoff" on the right countdown (optional).
  Weak<Animator> rocket, smoke;

  void OnStart() override;
  static void Bind(Binder& b);
  /// The place in the order each button must get: the last button first, the first one last.
  static const std::vector<int>& RightOrder();

  // The tap handler, also driven directly by tests.
  void Tapped(int i);
  const std::vector<int>& Order() const { return sel; }
  int Taps() const { return lastNum; }

 private:
  std::vector<int> sel;
  int lastNum = 0;
};

}  // namespace qx
