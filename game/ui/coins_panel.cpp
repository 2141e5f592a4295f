#include "game/ui/coins_panel.h"

#include "game/core/game_manager.h"

namespace qx {

void CoinsPanel::Show() {
  auto* gm = GameManager::instance(context()).Get();
  auto* text = coinsTextField.Get();
  if (gm && text) text->SetText(std::to_string(gm->coins()));
}

void CoinsPanel::OnStart() {
  Show();
  // The listener is skipped once this counter is gone with its scene.
  if (auto* gm = GameManager::instance(context()).Get())
    gm->DataChangedEvent.AddListener(this, [this](const std::string& name) {
      if (name == "coins") Show();
    });
}

void CoinsPanel::Bind(Binder& b) { b.Field("coinsTextField", &CoinsPanel::coinsTextField); }

QX_COMPONENT(CoinsPanel);

}  // namespace qx
