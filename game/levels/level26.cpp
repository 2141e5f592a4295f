// "Put the elephant in the fridge": dragging the elephant onto the closed fridge does nothing.
// Open the door first (tap it), then the elephant goes in.
#include "game/levels/level26.h"

#include "engine/audio/audio_source.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level26::OnCreate() {
  // A closed fridge has no room: nothing can enter it before the door opens.
  if (auto* c = fridgeColl.Get()) c->SetEnabled(false);
}

void Level26::OnStart() {
  if (auto* b = btn.Get())
    b->onClick.AddListener(this, [this] {
      if (!btn || !btn->interactable) return;
      if (auto* a = object().GetComponent<AudioSource>()) a->Play();
      if (fridge) fridge->SetSprite(fridgeOpen.name);
      if (fridgeColl) fridgeColl->SetEnabled(true);
      btn->interactable = false;
    });
}

void Level26::Bind(Binder& b) {
  b.Field("fridge", &Level26::fridge)
      .Field("fridgeOpen", &Level26::fridgeOpen)
      .Field("btn", &Level26::btn)
      .Field("fridgeColl", &Level26::fridgeColl);
}

void Lv26_fil::OnTriggerEnter2D(Collider2D& other) {
  if (other.object().tag != "Player" || over) return;
  over = true;
  if (fridge) fridge->SetSprite(fridgeOpen.name);
  if (auto* a = object().GetComponent<AudioSource>()) a->Play();
  if (auto* img = object().GetComponent<Image>()) img->SetEnabled(false);
  ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
    Object* parent = object().Parent();
    if (fridge && parent) RightAnswerAt(corr, fridge->object().Position(), *parent);
  });
}

void Lv26_fil::Bind(Binder& b) {
  b.Field("corr", &Lv26_fil::corr).Field("fridge", &Lv26_fil::fridge).Field("fridgeOpen", &Lv26_fil::fridgeOpen);
}

QX_COMPONENT(Level26);
QX_COMPONENT(Lv26_fil);

}  // namespace qx
