// "Help the cat get out of the room!": the door will not open with a tap. Turned on its side
// (landscape left) the door swings open; the cat still has to walk out (Level33_Exit). Turned on
// the other side, the door rattles in its frame: the right idea, the wrong way round.
#include "game/levels/level33.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/tween/object_tweens.h"

namespace qx {

namespace {
Collider2D* DoorCollider(const Weak<Image>& door) {
  return door ? door->gameObject()->GetComponent<Collider2D>() : nullptr;
}
}  // namespace

// A scene cannot author a disabled component, so the door's way out starts shut here.
void Level33::OnStart() {
  if (Collider2D* c = DoorCollider(door); c && !opened) c->SetEnabled(false);
}

void Level33::OnUpdate() {
  if (opened) return;
  const DeviceOrientation o = GetInput().orientation, before = last_;
  last_ = o;
  if (o == DeviceOrientation::LandscapeRight && before != o) Rattle();
  if (o != DeviceOrientation::LandscapeLeft) return;
  if (auto* source = gameObject()->GetComponent<AudioSource>()) source->Play();
  opened = true;
  if (door) door->SetSprite(doorOpen.name);
  if (padlock) padlock->SetActive(false);
  if (Collider2D* c = DoorCollider(door)) c->SetEnabled(true);
  if (kedi) kedi->SetSprite(kediSmile.name);
}

void Level33::Rattle() {
  if (!door) return;
  Object* d = door->gameObject();
  DOPunchAnchorPos(d, {14, 0}, 0.5f, 9);
  DOPunchRotation(d, 1.5f, 0.5f, 7);
  if (auto* knock = d->GetComponent<AudioSource>()) knock->Play();
}

void Level33::Bind(Binder& b) {
  b.Field("door", &Level33::door)
      .Field("doorOpen", &Level33::doorOpen)
      .Field("kedi", &Level33::kedi)
      .Field("kediSmile", &Level33::kediSmile)
      .Field("padlock", &Level33::padlock);
}

QX_COMPONENT(Level33);

}  // namespace qx
