// "Both kids want the cookie. Make them happy!": one cookie cannot go to both kids, unless it
// breaks. A finger on each half pulls them apart, one to each kid; the halves move only while
// both fingers hold, and letting go of either puts the cookie back together.
#include "game/levels/level61.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/ui/nope_wiggle.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level61::OnStart() {
  // Listeners go on all of these or on none: if one is missing, the error is logged and the level
  // does not react to touches.
  if (!left || !right || !leftDr || !rightDr || !leftBtn || !rightBtn) {
    Log::Error(object().Path() + ": Level61 needs left, right, leftDr, rightDr, leftBtn and rightBtn");
    return;
  }
  // Taken before a drag can move the halves; Released() puts them back here.
  leftStartPos = left->object().rect.anchoredPosition;
  rightStartPos = right->object().rect.anchoredPosition;
  leftBtn->onPressExtended.AddListener(this, [this](const PointerEventData& d) { Pressed(true, d); });
  rightBtn->onPressExtended.AddListener(this, [this](const PointerEventData& d) { Pressed(false, d); });
  leftBtn->onRelease.AddListener(this, [this] { Released(true); });
  rightBtn->onRelease.AddListener(this, [this] { Released(false); });
  left->OnTriggerEnter2d.AddListener(this, [this](Collider2D& other) { Triggered(true, other); });
  right->OnTriggerEnter2d.AddListener(this, [this](Collider2D& other) { Triggered(false, other); });
}

void Level61::Pressed(bool leftSide, const PointerEventData& data) {
  (leftSide ? leftPressing : rightPressing) = true;
  (leftSide ? leftPointerEventData : rightPointerEventData) = data;
  if (!(leftSide ? rightPressing : leftPressing)) return;
  bothHeld = true;
  DraggableItem* l = leftDr.Get();
  DraggableItem* r = rightDr.Get();
  if (!l || !r) return;
  l->SetEnabled(true);
  r->SetEnabled(true);
  // Each half follows the finger that pressed it.
  l->OnPointerDown(leftPointerEventData);
  r->OnPointerDown(rightPointerEventData);
}

void Level61::Released(bool leftSide) {
  (leftSide ? leftPressing : rightPressing) = false;
  // One finger alone cannot break the cookie: its half shrugs when let go.
  if (!over && !bothHeld)
    if (TriggerEmitter* half = (leftSide ? left : right).Get()) NopeWiggle::PlayOn(half->gameObject());
  if (!leftPressing && !rightPressing) bothHeld = false;
  for (auto* d : {leftDr.Get(), rightDr.Get()})
    if (d) {
      d->OnPointerUp();
      d->SetEnabled(false);
    }
  if (auto* l = left.Get()) l->object().rect.anchoredPosition = leftStartPos;
  if (auto* r = right.Get()) r->object().rect.anchoredPosition = rightStartPos;
  leftSlided = rightSlided = false;
  Log::Info(leftSide ? "Left released" : "Right released");
}

// The left half counts only on a collider tagged Player, the right only on one tagged Enemy; other
// contacts are ignored.
void Level61::Triggered(bool leftSide, Collider2D& other) {
  if (over || !other.gameObject() || other.object().tag != (leftSide ? "Player" : "Enemy")) return;
  (leftSide ? leftSlided : rightSlided) = true;
  // Each side checks the other's flag, so either half may arrive first and the second one finishes
  // the level.
  if (leftSide ? rightSlided : leftSlided) Succeed();
  Log::Info(leftSide ? "Left triggered" : "Right triggered");
}

void Level61::Succeed() {
  over = true;
  if (auto* k = kids.Get(); k && !kidsHappy.empty()) k->SetSprite(kidsHappy.name);
  if (auto* fx = angerFX.Get()) fx->SetActive(false);
  if (auto* sound = object().GetComponent<AudioSource>()) sound->Play();
  if (auto* c = cookie.Get()) c->Play("Level61_cookie");
  ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
    if (tickSpot)
      RightAnswerAt(tickSpot->Position(), object());
    else
      RightAnswerInside(object());
  });
}

void Level61::Bind(Binder& b) {
  b.Field("left", &Level61::left)
      .Field("right", &Level61::right)
      .Field("leftDr", &Level61::leftDr)
      .Field("rightDr", &Level61::rightDr)
      .Field("leftBtn", &Level61::leftBtn)
      .Field("rightBtn", &Level61::rightBtn)
      .Field("cookie", &Level61::cookie)
      .Field("tickSpot", &Level61::tickSpot)
      .Field("kids", &Level61::kids)
      .Field("kidsHappy", &Level61::kidsHappy)
      .Field("angerFX", &Level61::angerFX);
}

QX_COMPONENT(Level61);

}  // namespace qx
