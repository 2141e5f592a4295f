// "Roll all sixes!": tapping the dice does not roll them. Shake the phone like a dice cup and
// every die lands on six.
#include "game/levels/level60.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level60::OnStart() { detector.Init(ReadAcceleration(GetInput())); }

void Level60::OnUpdate() {
  if (detector.Sample(ReadAcceleration(GetInput()))) Shaked();
}

void Level60::Shaked() {
  if (shaked) return;
  shaked = true;
  for (auto& zar : zars)
    if (zar) zar->SetSprite(zar6.name);
  if (auto* source = gameObject()->GetComponent<AudioSource>()) source->Play();
  ExtensionMethods::WaitAndDo(this, 1.0f, [this] { RightAnswerInside(*gameObject()); });
}

void Level60::Bind(Binder& b) { b.Field("zars", &Level60::zars).Field("zar6", &Level60::zar6); }

QX_COMPONENT(Level60);

}  // namespace qx
