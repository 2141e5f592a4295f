/*
 * Handles the buttons of the level-complete screen. Continuing goes through GoToNextLevel, which
 * chooses between the rate prompt and the following level from the manager's current level. The
 * video button asks the manager for a rewarded video and logs the tap.
 */
#include "game/ui/next_level_panel.h"

#include "game/core/analytics.h"
#include "game/core/audio_manager.h"
#include "game/core/constants.h"
#include "game/core/game_manager.h"

namespace qx {

void NextLevelPanel::GoToNextLevel() {
  auto* gm = GameManager::instance(context()).Get();
  if (!gm) return;
  // Compares zero-based indexes: the prompt comes after the level just before rateAfterlevel, and
  // the prompt itself then opens rateAfterlevel.
  if (gm->currentLevel == Constants::rateAfterlevel - 1)
    gm->OpenRateLevel();
  else
    gm->OpenLevel(gm->currentLevel + 1);
}

void NextLevelPanel::OnStart() {
  if (auto* done = allDone.Get()) {
    auto* gm = GameManager::instance(context()).Get();
    // Set both ways, so the artwork's own state does not matter; without a manager the message is
    // hidden.
    done->SetActive(gm && gm->IsLastLevel(gm->currentLevel));
  }
  if (auto* next = nextButton.Get()) {
    Weak<Button> weak(next);
    next->onClick.AddListener(this, [this, weak] {
      // Turned off first, so a second tap cannot ask for the level again.
      if (auto* b = weak.Get()) b->interactable = false;
      if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
      GoToNextLevel();
    });
  }
  if (auto* ad = adIcon.Get()) {
    ad->onClick.AddListener(this, [this] {
      if (auto* gm = GameManager::instance(context()).Get()) gm->ShowRewarded();
      Analytics::In(context()).LogEvent("c_rewarded_end_screen");
    });
  }
}

void NextLevelPanel::Bind(Binder& b) {
  b.Field("nextButton", &NextLevelPanel::nextButton)
      .Field("adIcon", &NextLevelPanel::adIcon)
      .Field("allDone", &NextLevelPanel::allDone);
}

void NextLevelWhoosh::PlayWoohs() {
  if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::swish);
}

void NextLevelWhoosh::Bind(Binder& b) { b.Method("PlayWoohs", &NextLevelWhoosh::PlayWoohs); }

QX_COMPONENT(NextLevelPanel);
QX_COMPONENT(NextLevelWhoosh);

}  // namespace qx
