#include "game/ui/watch_ad_panel.h"

#include "game/core/analytics.h"
#include "game/core/game_manager.h"

namespace qx {

WatchAdPanel::WatchAdPanel() : PopUpPanel({.closeEase = Ease::InBack}) {}

void WatchAdPanel::OnCreate() {
  Register(instance(context()), this);
  if (auto* b = skipButton.Get()) b->onClick.AddListener(this, [this] { Watch(); });
}

void WatchAdPanel::Open(Source from) {
  source = from;
  open_ = true;
  SlideIn();
  Sound(SoundType::swish);
}

void WatchAdPanel::Close() {
  open_ = false;
  SlideOut();
  Sound(SoundType::swish);
  Sound(SoundType::buttonClick);
}

void WatchAdPanel::Watch() {
  // One video per accepted offer: a second tap in the same frame or during the slide-out is ignored.
  if (!open_) return;
  open_ = false;
  SnapTo(Hidden());
  if (GameManager* gm = Manager()) gm->ShowRewarded();
  Analytics::In(context()).LogEvent(EnumName(source));
}

void WatchAdPanel::Bind(Binder& b) {
  BindPopUp(b);
  b.Field("skipButton", &WatchAdPanel::skipButton).Method("Close", &WatchAdPanel::Close);
}

QX_COMPONENT(WatchAdPanel);

}  // namespace qx
