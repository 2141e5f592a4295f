/*
 * Wires one right button, which answers once, and a list of wrong ones.
 */
#pragma once
#include <vector>

#include "engine/ui/button.h"

namespace qx {

class Level43_new : public Component {
 public:
  Weak<Button> cat;
  std::vector<Weak<Button>> dog;

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  bool over = false;
};

}  // namespace qx
