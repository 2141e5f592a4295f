/*
 * Moves a pop-up's card between its hidden place and 0 on one axis and switches the backdrop with
 * it. OnStart works out the hidden place from the parent's size, and the slides use it afterwards.
 * The slides do not touch open_; the derived panels set it.
 */
#include "game/ui/pop_up_panel.h"

#include "engine/core/canvas.h"
#include "engine/core/log.h"
#include "engine/tween/object_tweens.h"
#include "game/core/constants.h"
#include "game/core/game_manager.h"

namespace qx {

void PopUpPanel::OnStart() {
  Object& self = object();
  Object* parent = self.Parent();
  Vec2 size = parent ? parent->Size() : kCanvasSize;
  // With a parent 1000 wide, factor 0.5 and offset 500 along x, the card waits at 1000.
  hidden_ = (motion_.alongX ? size.x : size.y) * motion_.hiddenFactor + motion_.hiddenOffset;
  Object* card = popUp.Get();
  if (!card) Log::Error(TypeName() + " on \"" + self.Path() + "\": popUp is not set");
  // A slide started before this first frame (the return from the shop) reads its start value
  // later, in the tween step, so it still comes in from the hidden place.
  if (card) card->rect.anchoredPosition = motion_.alongX ? Vec2{hidden_, 0} : Vec2{0, hidden_};
  // Stretch over the parent: offsets (0, 0) and (1, 1).
  self.rect.anchorMin = {0, 0};
  self.rect.anchorMax = {1, 1};
  self.rect.sizeDelta = {1, 1};
  // With a size of (1, 1), a position equal to the pivot puts the lower corner at (0, 0), whatever
  // the pivot is.
  self.rect.anchoredPosition = self.rect.pivot;
}

void PopUpPanel::Slide(float to, float time, Ease ease) {
  // Two tweens would pull the card to different places, so the running one ends before the new one
  // starts.
  if (popTween) popTween->Kill();
  popTween = nullptr;
  Object* card = popUp.Get();
  if (!card) return;
  Vec2 target = motion_.alongX ? Vec2{to, 0} : Vec2{0, to};
  auto tween = DOAnchorPos(card, target, time);
  tween->SetEase(ease, Constants::tweenElasticOvershoot);
  popTween = tween;
}

void PopUpPanel::SlideIn() {
  Slide(0, motion_.openTime, motion_.openEase);
  if (auto* b = bg.Get()) b->SetActive(true);
}

void PopUpPanel::SlideOut() {
  Slide(hidden_, motion_.closeTime, motion_.closeEase);
  if (auto* b = bg.Get()) b->SetActive(false);
}

void PopUpPanel::SnapTo(float y) {
  if (popTween) popTween->Kill();
  popTween = nullptr;
  if (auto* card = popUp.Get()) card->rect.anchoredPosition = {0, y};
  if (auto* b = bg.Get()) b->SetActive(false);
}

void PopUpPanel::Sound(SoundType type) const {
  if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(type);
}

GameManager* PopUpPanel::Manager() const { return GameManager::instance(context()).Get(); }

void PopUpPanel::BindPopUp(Binder& b) { b.Field("bg", &PopUpPanel::bg).Field("popUp", &PopUpPanel::popUp); }

bool PopUpPanel::AnyOpen(Engine& engine) {
  bool open = false;
  engine.ForEachComponent([&](Component& c) {
    // The cast matches every class derived from PopUpPanel, so a new panel is counted without
    // being listed here.
    if (auto* p = dynamic_cast<PopUpPanel*>(&c); p && p->IsOpen()) open = true;
  });
  return open;
}

}  // namespace qx
