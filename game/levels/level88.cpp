// "Tap the button 100 times!": a hundred taps do pass, but the last zero of the 100 is loose.
// Drag it away and the task is 10... and the next tap is enough.
#include "game/levels/level88.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level88::OnStart() {
  if (DraggableItem* z = zero.Get())
    z->DragStartedEvent.AddListener(this, [this] {
      if (clicksLeft_ > 1) clicksLeft_ = 1;
    });
  if (Button* b = btn.Get())
    b->onClick.AddListener(this, [this] {
      if (auto* am = AudioManager::instance.Get()) am->PlaySound(SoundType::buttonClick);
      // Taps after the pass go on counting below zero and do nothing.
      if (clicksLeft_-- != 1) return;
      if (auto* gm = GameManager::instance.Get()) RightAnswerInside(gm->correctPrefab, *gameObject());
    });
}

void Level88::Bind(Binder& b) { b.Field("btn", &Level88::btn).Field("zero", &Level88::zero); }

QX_COMPONENT(Level88);

}  // namespace qx
