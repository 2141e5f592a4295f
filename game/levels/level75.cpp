// "The baby is crying. What does she need?": toys and books do not help; a baby calms down with
// something to suck on, so the bottle brought to her stops the crying; it stays at her mouth
// and she drinks.
#include "game/levels/level75.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/tween/object_tweens.h"
#include "game/core/extension_methods.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level75::OnStart() {
  TriggerEmitter* bottle = i.Get();
  if (!bottle) return;
  bottle->OnTriggerEnter2d.AddListener(this, [this](Collider2D&) {
    if (fed) return;
    fed = true;
    if (Object* o = babyCry.Get()) o->SetActive(false);
    if (Object* o = babyHappy.Get()) o->SetActive(true);
    if (TriggerEmitter* b = i.Get()) Feed(*b->gameObject());
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] { RightAnswerInside(object()); });
  });
}

void Level75::Feed(Object& bottle) {
  // Out of the finger, never to slide back to the shelf.
  if (auto* drag = bottle.GetComponent<DraggableItem>()) {
    drag->OnPointerUp();
    drag->SetEnabled(false);
  }
  if (auto* box = bottle.GetComponent<Collider2D>()) box->SetEnabled(false);
  Tweens(bottle).KillTarget(bottle);
  Object* baby = babyHappy.Get();
  const Vec2 mouth = baby ? baby->Position() + Vec2{95, -75} : bottle.Position();
  DOMove(&bottle, mouth, 0.3f)->SetEase(Ease::OutQuad);
  DORotate(&bottle, 15, 0.3f);
  DOScale(&bottle, 0.85f, 0.3f);
  if (auto* sip = bottle.GetComponent<AudioSource>()) sip->Play();
  // A squeeze of the bottle with each of the three sips of the sound.
  DOPunchScale(&bottle, {0.08f, -0.08f}, 0.72f, 6)->SetDelay(0.3f);
  if (baby) DOPunchScale(baby, {0.06f, 0.06f}, 0.5f, 3)->SetDelay(0.3f);
}

void Level75::Bind(Binder& b) {
  b.Field("babyCry", &Level75::babyCry).Field("babyHappy", &Level75::babyHappy).Field("i", &Level75::i);
}

QX_COMPONENT(Level75);

}  // namespace qx
