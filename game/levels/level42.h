#pragma once
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace qx {

class Level42 : public Component {
 public:
  Weak<Text> question;
  /// The order badges, hidden until given; at least one per button.
  std::vector<Weak<Object>> numbers;
  std::vector<Weak<Button>> buttons;
  Weak<Button> submit;

  void OnStart() override;
  static void Bind(Binder& b);
  /// The order positions the buttons must hold for a right submit.
  static const std::vector<int>& RightOrder();

 private:
  void Tapped(int i);
  void Submit();
  void ShowOrder();
  std::vector<int> sel;
  int lastNum = 0;
  bool solved = false;
};

}  // namespace qx
