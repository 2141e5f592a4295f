#pragma once
// The skip offer: opens with at least 50 coins (else the shop), and its confirmation takes the
// coins and moves on to the next level without the level-complete screen.
#include "engine/scene/sole_instance.h"
#include "engine/ui/button.h"
#include "game/ui/pop_up_panel.h"

namespace qx {

class SkipLevelPanel : public PopUpPanel {
 public:
  /// The game's live one.
  static Weak<SkipLevelPanel>& instance(Context& context) { return SoleInstance<SkipLevelPanel>(context); }
  static constexpr int price = 50;

  Weak<Button> skipButton;

  SkipLevelPanel();
  void Open();
  void Close();
  /// The confirmation (skipButton's click).
  void Confirm();
  float hiddenY() const { return Hidden(); }

  void OnCreate() override;
  static void Bind(Binder& b);
};

}  // namespace qx
