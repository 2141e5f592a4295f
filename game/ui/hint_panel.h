#pragma once
// The hint card: opening it costs 25 coins (every time) and slides the level's hint in from the
// right; with too few coins the shop opens instead.
#include "engine/scene/sole_instance.h"
#include "game/ui/pop_up_panel.h"

namespace qx {

class ShowHintPanel : public PopUpPanel {
 public:
  /// The game's live one.
  static Weak<ShowHintPanel>& instance(Context& context) { return SoleInstance<ShowHintPanel>(context); }
  static constexpr int price = 25;

  ShowHintPanel();
  void Open();
  void Close();
  float hiddenX() const { return Hidden(); }

  void OnCreate() override;
  static void Bind(Binder& b);
};

}  // namespace qx
