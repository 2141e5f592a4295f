/*
 * Passes the level on the first accepted click of passButton, placing the correct marker at the
 * button.
 */
#include "game/levels/placeholder_level.h"

#include "engine/scene/engine.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/levels/answer_markers.h"

namespace qx {

void PlaceholderLevel::OnStart() {
  auto* button = passButton.Get();
  if (!button) return;
  Weak<Button> weak(button);
  button->onClick.AddListener(this, [this, weak] {
    auto* gm = GameManager::instance.Get();
    // over is set only once a GameManager is found, so a click that comes without one leaves the
    // level passable.
    if (over || !gm) return;
    over = true;
    if (auto* b = weak.Get()) b->interactable = false;
    if (auto* am = AudioManager::instance.Get()) am->PlaySound(SoundType::buttonClick);
    // Falls back to this component's own object if the button is gone.
    Object* at = weak ? weak->gameObject() : gameObject();
    RightAnswerAt(gm->correctPrefab, at->Position(), Engine::Current()->SceneRoot());
  });
}

void PlaceholderLevel::Bind(Binder& b) { b.Field("passButton", &PlaceholderLevel::passButton); }

QX_COMPONENT(PlaceholderLevel);

}  // namespace qx
