// "The baby is crying. What does she need?": toys and books do not help; a baby calms down with
// something to suck on, so the bottle brought to her stops the crying.
#include "game/levels/level75.h"

#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level75::OnStart() {
  TriggerEmitter* bottle = i.Get();
  if (!bottle) return;
  bottle->OnTriggerEnter2d.AddListener(this, [this](Collider2D&) {
    if (Object* o = babyCry.Get()) o->SetActive(false);
    if (Object* o = babyHappy.Get()) o->SetActive(true);
    if (TriggerEmitter* b = i.Get()) b->gameObject()->SetActive(false);
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { RightAnswerInside(object()); });
  });
}

void Level75::Bind(Binder& b) {
  b.Field("babyCry", &Level75::babyCry).Field("babyHappy", &Level75::babyHappy).Field("i", &Level75::i);
}

QX_COMPONENT(Level75);

}  // namespace qx
