// "This face is missing something": an ear, the nose and an eye lie around the screen. Each snaps
// into its own spot on the face (and only its own); with all three in place the face is done.
#include "game/levels/level8.h"

#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level8::OnCreate() { instance(context()) = Weak<Level8>(this); }

void Level8::SetKulakSnapped(bool on) {
  kulakSnapped = on;
  CheckComplete();
}
void Level8::SetBurunSnapped(bool on) {
  burunSnapped = on;
  CheckComplete();
}
void Level8::SetGozSnapped(bool on) {
  gozSnapped = on;
  CheckComplete();
}

void Level8::CheckComplete() {
  ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
    // Only the first successful test counts: it switches the ear off.
    if (!kulak || !kulak->enabled() || !kulakSnapped || !burunSnapped || !gozSnapped) return;
    for (auto* part : {&kulak, &burun, &goz})
      if (*part) (*part)->SetEnabled(false);
    RightAnswerAt(correctPrefab, object().Position(), object());
  });
}

void Level8::Bind(Binder& b) {
  b.Field("correctPrefab", &Level8::correctPrefab)
      .Field("kulak", &Level8::kulak)
      .Field("burun", &Level8::burun)
      .Field("goz", &Level8::goz);
}

void Level8_Part::OnCreate() {
  sprite = Weak<Object>(object().Child(0));
  draggable = Weak<DraggableItem>(object().GetComponent<DraggableItem>());
  if (auto* d = draggable.Get())
    d->DragEndedEvent.AddListener(this, [this] {
      if (!snapped || !sprite) return;
      object().SetPosition(sprite->Position());
      sprite->SetLocalPosition({0, 0});
    });
}

void Level8_Part::OnLateUpdate() {
  if (snapped && sprite) sprite->SetPosition(snapped->Position());
}

void Level8_Part::OnTriggerEnter2D(Collider2D& other) {
  if (other.object().tag != SlotTag()) return;
  snapped = Weak<Object>(&other.object());
  if (auto* level = Level8::instance(context()).Get()) SetFlag(*level, true);
}

void Level8_Part::OnTriggerExit2D(Collider2D& other) {
  if (other.object().tag != SlotTag()) return;
  snapped = {};
  if (sprite) sprite->SetLocalPosition({0, 0});
  if (auto* level = Level8::instance(context()).Get()) SetFlag(*level, false);
}

QX_COMPONENT(Level8);
QX_COMPONENT(Level8_Kulak);
QX_COMPONENT(Level8_Burun);
QX_COMPONENT(Level8_Goz);

}  // namespace qx
