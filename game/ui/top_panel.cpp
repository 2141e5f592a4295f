/*
 * Gives three buttons the same click handling: play the click sound, then call one GameManager
 * method.
 */
#include "game/ui/top_panel.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace qx {

void TopPanel::OnStart() {
  // The method to call is passed as a member pointer. The managers are looked up at each click, so
  // they need not exist yet when the panel starts.
  auto wire = [this](const Weak<Button>& button, void (GameManager::*open)()) {
    Button* b = button.Get();
    if (!b) return;
    b->onClick.AddListener(this, [this, open] {
      if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
      if (auto* gm = GameManager::instance(context()).Get()) (gm->*open)();
    });
  };
  wire(settingsButton, &GameManager::OpenSettingsPanel);
  wire(levelsButton, &GameManager::OpenLevelsPanel);
  wire(watchAdButton, &GameManager::OpenShopPanel);
}

void TopPanel::Bind(Binder& b) {
  b.Field("settingsButton", &TopPanel::settingsButton)
      .Field("levelsButton", &TopPanel::levelsButton)
      .Field("watchAdButton", &TopPanel::watchAdButton);
}

QX_COMPONENT(TopPanel);

}  // namespace qx
