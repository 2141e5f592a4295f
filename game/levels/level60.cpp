// "Roll all sixes!": tapping the dice does not roll them. Shake the phone like a dice cup and
// every die lands on six. The dice tumble as they are shaken, and the tick stands below the table.
#include "game/levels/level60.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "engine/tween/object_tweens.h"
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
  int n = 0;
  for (auto& zar : zars) {
    if (!zar) continue;
    zar->SetSprite(zar6.name);
    Object* die = &zar->object();
    DORotate(die, die->localRotation + (n++ % 2 ? 360.f : -360.f), 0.5f)->SetEase(Ease::OutQuad);
    DOPunchScale(die, {0.25f, 0.25f}, 0.5f, 2);
  }
  if (auto* source = gameObject()->GetComponent<AudioSource>()) source->Play();
  ExtensionMethods::WaitAndDo(this, 1.0f, [this] { RightAnswerInside(*gameObject()); });
}

void Level60::Bind(Binder& b) { b.Field("zars", &Level60::zars).Field("zar6", &Level60::zar6); }

QX_COMPONENT(Level60);

}  // namespace qx
