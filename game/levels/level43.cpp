// "Get the coin out of the piggy bank!": the piggy bank has no lid to open and tapping it does
// nothing. A good shake breaks it, and the coin that falls out is what the player taps.
#include "game/levels/level43.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level43::OnStart() { detector.Init(ReadAcceleration(GetInput())); }

void Level43::OnUpdate() {
  if (detector.Sample(ReadAcceleration(GetInput()))) Shaked();
}

void Level43::Shaked() {
  if (shaked) return;
  shaked = true;
  if (auto* source = gameObject()->GetComponent<AudioSource>()) source->Play();
  if (b) b->SetSprite(broke.name);
  Button* coin = btn.Get();
  if (!coin) return;
  coin->gameObject()->SetActive(true);
  Weak<Button> weak(coin);
  coin->onClick.AddListener(this, [this, weak] {
    if (!weak || !GameRuns(*this)) return;
    weak->interactable = false;
    RightAnswerAt(weak->gameObject()->Position(), *gameObject());
  });
}

void Level43::Bind(Binder& b) { b.Field("b", &Level43::b).Field("broke", &Level43::broke).Field("btn", &Level43::btn); }

QX_COMPONENT(Level43);

}  // namespace qx
