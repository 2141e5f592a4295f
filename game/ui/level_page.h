#pragma once
// One page of the level selection: five level buttons, back and forward, and its page number.
#include <vector>

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/level_button.h"

namespace qx {

class LevelPage : public Component {
 public:
  std::vector<Weak<LevelPanel_LevelButton>> buttons;
  Weak<Button> backButton, forwardButton;
  /// Optional: shows "Page N".
  Weak<Text> pageLabel;
  static void Bind(Binder& b);
};

}  // namespace qx
