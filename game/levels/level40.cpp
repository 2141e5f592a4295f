// "Make the boy happy": a huge balloon frightens him. Toys dropped near him only fly back; the
// pin is the one thing with a point, and popping the balloon makes him smile.
#include "game/levels/level40.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/object_tweens.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level40::OnStart() {
  itemsStartPoses.assign(items.size(), Vec2{});
  for (size_t i = 0; i < items.size(); ++i) {
    DraggableItem* item = items[i].Get();
    if (!item) continue;
    itemsStartPoses[i] = item->object().Position();
    Weak<DraggableItem> weak(item);
    item->DragStartedEvent.AddListener(this, [this, weak] {
      if (weak) Tweens(*this).KillById(TweenId(weak.Get()));
    });
    item->DragEndedEvent.AddListener(this, [this, i] { SendHome(i); });
  }
}

void Level40::SendHome(size_t i) {
  DraggableItem* item = i < items.size() ? items[i].Get() : nullptr;
  if (!item || item->dragging) return;
  Object* o = &item->object();
  if (Vec2::Distance(o->Position(), itemsStartPoses[i]) < 1) return;
  Tweens(*this).KillById(TweenId(item));
  if (!over) {
    DOMove(o, itemsStartPoses[i], 100)->SetSpeedBased().SetId(TweenId(item));
    return;
  }
  // Once the balloon is gone a glide home would drag the pin across the boy's smile: it ducks
  // out where it is and pops back up in its place in the tray.
  Weak<Object> weak(o);
  Vec2 home = itemsStartPoses[i], size = o->localScale;
  DOScale(o, 0, 0.2f)->SetEase(Ease::InBack).SetId(TweenId(item)).OnComplete([weak, home, size] {
    if (!weak) return;
    weak->SetPosition(home);
    DOScale(weak.Get(), size, 0.3f)->SetEase(Ease::OutBack);
  });
}

void Level40::Bom() {
  if (over) return;
  over = true;
  if (balon) {
    balon->SetSprite(bomImage.name);
    // The bang is a moment, not a thing: it puffs out and leaves the sky to the smile.
    Object* bang = &balon->object();
    DOScale(bang, bang->localScale * 1.25f, 0.35f)->SetDelay(0.45f).SetEase(Ease::OutQuad);
    DOFade(balon.Get(), 0, 0.35f)->SetDelay(0.45f);
  }
  if (auto* a = object().GetComponent<AudioSource>()) a->Play();
  for (size_t i = 0; i < items.size(); ++i) SendHome(i);
  ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
    if (auto* b = boy.Get()) {
      if (auto* a = b->object().GetComponent<AudioSource>()) a->Play();
      b->SetSprite(smile.name);
      if (Object* fear = b->object().Child(0)) fear->SetActive(false);
    }
    ExtensionMethods::WaitAndDo(this, 1.0f, [this] {
      if (heart) heart->SetActive(true);
      ExtensionMethods::WaitAndDo(this, 1.0f, [this] { RightAnswerAt(object().Position(), object()); });
    });
  });
}

void Level40::Bind(Binder& b) {
  b.Field("items", &Level40::items)
      .Field("itemsStartPoses", &Level40::itemsStartPoses)
      .Field("boy", &Level40::boy)
      .Field("smile", &Level40::smile)
      .Field("heart", &Level40::heart)
      .Field("balon", &Level40::balon)
      .Field("bomImage", &Level40::bomImage);
}

void level40_balon::OnTriggerEnter2D(Collider2D&) {
  // Every trigger entry is passed on; Bom ignores repeats through its over flag.
  if (Level40) Level40->Bom();
}

void level40_balon::Bind(Binder& b) { b.Field("Level40", &level40_balon::Level40); }

QX_COMPONENT(Level40);
QX_COMPONENT(level40_balon);

}  // namespace qx
