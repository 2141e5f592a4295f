// "Open the bottle!": there is no opener. Shaking the phone shakes the fizzy drink until the
// cap flies off the top of the screen.
#include "game/levels/level25.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "engine/tween/object_tweens.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level25::OnStart() { detector.Init(ReadAcceleration(GetInput())); }

void Level25::OnUpdate() {
  if (!detector.Sample(ReadAcceleration(GetInput())) || shaked) return;
  shaked = true;
  if (bottle) bottle->SetSprite(bottleOpen.name);
  if (auto* source = gameObject()->GetComponent<AudioSource>()) source->Play();
  if (Object* cap = kapak.Get()) DOMove(cap, {cap->Position().x, 5000}, 400)->SetSpeedBased().SetEase(Ease::Linear);
  ExtensionMethods::WaitAndDo(this, 2.0f, [this] { RightAnswerAt(corr, gameObject()->Position(), *gameObject()); });
}

void Level25::Bind(Binder& b) {
  b.Field("corr", &Level25::corr)
      .Field("bottle", &Level25::bottle)
      .Field("bottleOpen", &Level25::bottleOpen)
      .Field("kapak", &Level25::kapak);
}

QX_COMPONENT(Level25);

}  // namespace qx
