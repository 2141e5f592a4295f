#pragma once
// The offer of a rewarded video for coins, opened from the bottom bar and once after a visit to
// the shop; accepting names the source that opened it in the analytics.
#include "engine/scene/sole_instance.h"
#include "engine/ui/button.h"
#include "game/ui/pop_up_panel.h"

namespace qx {

class WatchAdPanel : public PopUpPanel {
 public:
  enum class Source { c_rewarded_shop_close, c_rewarded_play_screen, c_rewarded_end_screen };

  /// The game's live one.
  static Weak<WatchAdPanel>& instance(Context& context) { return SoleInstance<WatchAdPanel>(context); }

  Weak<Button> skipButton;
  Source source = Source::c_rewarded_shop_close;

  WatchAdPanel();
  void Open(Source from);
  void Close();
  /// The watch button's click.
  void Watch();
  float hiddenY() const { return Hidden(); }

  void OnCreate() override;
  static void Bind(Binder& b);
};

}  // namespace qx

QX_ENUM_NAMES(qx::WatchAdPanel::Source, "c_rewarded_shop_close", "c_rewarded_play_screen", "c_rewarded_end_screen");
