// "Feed the hungry cat!": the can is no use to the cat, but warmed on the stove for two seconds
// its smell brings the mouse out of its hole and into the cat's mouth. The knob lights the stove
// first; pulled off the flame, the can cools at once and needs a fresh two seconds.
#include "game/levels/level80.h"

#include <cmath>

#include "engine/tween/object_tweens.h"
#include "engine/tween/tween_sequence.h"
#include "game/core/extension_methods.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level80::OnStart() {
  // The flame area exists only once the stove is lit.
  if (ocakTrigger) ocakTrigger->SetEnabled(false);
  if (ocakBtn)
    ocakBtn->onClick.AddListener(this, [this] {
      if (ocakBtn) ocakBtn->interactable = false;
      if (ocakTrigger) ocakTrigger->SetEnabled(true);
      if (ocak) ocak->SetSprite(ocakBurn.name);
    });
  if (TriggerEmitter* t = canTrigger.Get()) {
    t->OnTriggerStay2d.AddListener(this, [this](Collider2D&) { triggerStaying = true; });
    t->OnTriggerExit2d.AddListener(this, [this](Collider2D&) {
      triggerStaying = false;
      curBurnDur = 0;
      if (can) can->SetSprite(can1.name);
    });
  }
}

void Level80::OnUpdate() {
  if (over || !triggerStaying) return;
  curBurnDur += GetTime().deltaTime;
  if (curBurnDur >= maxBurnDur) {
    Done();
  } else if (curBurnDur >= maxBurnDur / 2 && can && can->sprite.name != can2.name) {
    can->SetSprite(can2.name);
  }
}

void Level80::Done() {
  over = true;
  for (Image* img : {can.Get(), cat.Get()})
    if (auto* drag = img ? img->object().GetComponent<DraggableItem>() : nullptr) drag->SetEnabled(false);
  Object* m = mouse.Get();
  if (!m) return;
  m->SetActive(true);
  Vec2 from = m->Position();
  Vec2 to = catMouth ? catMouth->Position() : from;
  // Along the floor to below the cat, then a leap into its mouth: the mouse is seen all the way.
  Vec2 below{to.x, from.y};
  m->localScale.x = std::fabs(m->localScale.x) * (to.x > from.x ? -1.0f : 1.0f);  // the picture faces left
  auto run = DOMove(m, below, kRunSeconds);
  run->SetEase(Ease::Linear);
  auto leap = DOMove(m, to, kLeapSeconds);
  leap->SetEase(Ease::OutQuad);
  auto scurry = DORotate(m, 10, kRunSeconds / 6);
  scurry->SetLoops(6, LoopType::Yoyo).SetEase(Ease::InOutSine);
  auto path = Tweens(*this).CreateSequence();
  path->Append(run).Append(leap).Insert(0, scurry);
  path->SetTarget(m->Token());
  path->OnComplete([this] {
    if (Object* eaten = mouse.Get()) DOScale(eaten, 0, 0.15f)->SetEase(Ease::InBack);
    if (cat) cat->SetSprite(catSmile.name);
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] { RightAnswerInside(object()); });
  });
}

void Level80::Bind(Binder& b) {
  b.Field("ocak", &Level80::ocak)
      .Field("ocakBurn", &Level80::ocakBurn)
      .Field("ocakBtn", &Level80::ocakBtn)
      .Field("ocakTrigger", &Level80::ocakTrigger)
      .Field("can", &Level80::can)
      .Field("can1", &Level80::can1)
      .Field("can2", &Level80::can2)
      .Field("canTrigger", &Level80::canTrigger)
      .Field("cat", &Level80::cat)
      .Field("catMouth", &Level80::catMouth)
      .Field("catSmile", &Level80::catSmile)
      .Field("mouse", &Level80::mouse);
}

QX_COMPONENT(Level80);

}  // namespace qx
