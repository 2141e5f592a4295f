#include "game/ui/skip_panel.h"

#include "engine/core/log.h"
#include "game/core/analytics.h"
#include "game/core/game_manager.h"

namespace qx {

SkipLevelPanel::SkipLevelPanel() : PopUpPanel({}) {}

void SkipLevelPanel::OnCreate() {
  Register(instance(context()), this);
  if (auto* b = skipButton.Get()) b->onClick.AddListener(this, [this] { Confirm(); });
}

void SkipLevelPanel::Open() {
  GameManager* gm = Manager();
  if (!gm) return;
  if (gm->coins() < price) {
    Sound(SoundType::buttonClick);
    gm->OpenShopPanel();
    return;
  }
  open_ = true;
  if (auto* b = skipButton.Get()) b->interactable = true;
  SlideIn();
  Sound(SoundType::swish);
  Analytics::In(context()).LogEvent(Analytics::LevelName("Skip_Level_", gm->currentLevel + 1));
}

void SkipLevelPanel::Confirm() {
  GameManager* gm = Manager();
  // Only an open offer is confirmed: a second tap in the same frame, or a tap on the card while
  // it slides out after Close, charges nothing.
  if (!gm || !open_) return;
  open_ = false;
  if (auto* b = skipButton.Get()) b->interactable = false;
  SnapTo(-1500);
  // The balance may have changed since the offer opened; it never goes below zero.
  if (gm->coins() < price) {
    Log::Warn("skip: " + std::to_string(gm->coins()) + " coins left since the offer opened; opening the shop");
    Sound(SoundType::buttonClick);
    gm->OpenShopPanel();
    return;
  }
  gm->PaySkip(price);
}

void SkipLevelPanel::Close() {
  open_ = false;
  SlideOut();
  Sound(SoundType::swish);
  Sound(SoundType::buttonClick);
}

void SkipLevelPanel::Bind(Binder& b) {
  BindPopUp(b);
  b.Field("skipButton", &SkipLevelPanel::skipButton)
      .Method("Open", &SkipLevelPanel::Open)
      .Method("Close", &SkipLevelPanel::Close);
}

QX_COMPONENT(SkipLevelPanel);

}  // namespace qx
