#include "game/ui/hint_panel.h"

#include "engine/platform/prefs.h"
#include "game/core/analytics.h"
#include "game/core/game_manager.h"
#include "game/core/progress_tally.h"

namespace qx {

ShowHintPanel::ShowHintPanel() : PopUpPanel({.alongX = true, .hiddenFactor = 0.5f, .hiddenOffset = 500}) {}

void ShowHintPanel::OnCreate() { Register(instance(context()), this); }

void ShowHintPanel::Open() {
  GameManager* gm = Manager();
  if (!gm) return;
  // The balance is read at each opening, so two openings in one frame never take it below zero.
  if (gm->coins() < price) {
    Sound(SoundType::buttonClick);
    gm->OpenShopPanel();
    return;
  }
  Sound(SoundType::getCouns);
  // The coins and the note that this level had a hint are saved together.
  gm->AddCoinsWith(-price, [gm] {
    NoteHintBought(PrefStore::In(gm->context()), gm->currentLevel >= 0 ? gm->LevelOnScreen(gm->currentLevel) : -1);
  });
  open_ = true;
  SlideIn();
  Sound(SoundType::swish);
  Analytics::In(context()).LogEvent(Analytics::LevelName("Hint_Level_", gm->currentLevel + 1));
}

void ShowHintPanel::Close() {
  open_ = false;
  SlideOut();
  Sound(SoundType::buttonClick);
  Sound(SoundType::swish);
}

void ShowHintPanel::Bind(Binder& b) {
  BindPopUp(b);
  b.Method("Open", &ShowHintPanel::Open).Method("Close", &ShowHintPanel::Close);
}

QX_COMPONENT(ShowHintPanel);

}  // namespace qx
