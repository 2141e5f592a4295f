/*
 * Wires the ready button to open the last unlocked level, which is looked up at the tap and not at
 * start; without a button OnStart does nothing.
 */
#include "game/ui/start_panel.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace qx {

void StartPanel::OnStart() {
  auto* button = readyButton.Get();
  if (!button) return;
  button->onClick.AddListener(this, [] {
    if (auto* am = AudioManager::instance.Get()) am->PlaySound(SoundType::buttonClick);
    if (auto* gm = GameManager::instance.Get()) gm->OpenLevel(gm->lastUnlockedLevel());
  });
}

void StartPanel::Bind(Binder& b) { b.Field("readyButton", &StartPanel::readyButton); }

QX_COMPONENT(StartPanel);

}  // namespace qx
