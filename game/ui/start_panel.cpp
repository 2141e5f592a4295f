/*
 * Sets the save notice from the preference store and lets the ready button open the last unlocked
 * level.
 */
#include "game/ui/start_panel.h"

#include "engine/platform/prefs.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace qx {

void StartPanel::OnStart() {
  if (auto* notice = saveNotice.Get()) notice->SetActive(PrefStore::In(context()).NeedsNewerVersion());
  auto* button = readyButton.Get();
  // The notice is handled first, so it is right even on a panel with no button.
  if (!button) return;
  button->onClick.AddListener(this, [this] {
    if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
    // The level is asked for at click time, not when the panel starts.
    if (auto* gm = GameManager::instance(context()).Get()) gm->OpenLevel(gm->lastUnlockedLevel());
  });
}

void StartPanel::Bind(Binder& b) {
  b.Field("readyButton", &StartPanel::readyButton);
  b.Field("saveNotice", &StartPanel::saveNotice);
}

QX_COMPONENT(StartPanel);

}  // namespace qx
