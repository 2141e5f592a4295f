/*
 * Wires the buttons under a level to their pop-up panels and keeps two of them bouncing from time
 * to time. Each tap looks up its panel's shared instance at that moment, so the panels need not
 * exist yet when the bar is created. The bounce is a timed sequence that starts its own successor.
 */
#include "game/ui/level_bottom_panel.h"

#include "engine/tween/object_tweens.h"
#include "game/ui/daily_gift_panel.h"
#include "game/ui/hint_panel.h"
#include "game/ui/skip_panel.h"
#include "game/ui/watch_ad_panel.h"

namespace qx {

namespace {

void OnClick(const Weak<Button>& button, Component* owner, std::function<void()> fn) {
  if (auto* b = button.Get()) b->onClick.AddListener(owner, std::move(fn));
}

}  // namespace

void LevelBottomPanel::OnCreate() {
  OnClick(hintButton, this, [this] {
    if (auto* p = ShowHintPanel::instance(context()).Get()) p->Open();
  });
  OnClick(giftButton, this, [this] {
    if (auto* p = GiftPanel::instance(context()).Get()) p->Open();
  });
  OnClick(adButton, this, [this] {
    if (auto* p = WatchAdPanel::instance(context()).Get()) p->Open(WatchAdPanel::Source::c_rewarded_play_screen);
  });
  OnClick(skipButton, this, [this] {
    if (auto* p = SkipLevelPanel::instance(context()).Get()) p->Open();
  });
  if (auto* b = skipButton.Get()) StartSequence(BounceTransform(Weak<Object>(b->gameObject()), 120));
  // Half the skip button's wait, so the two bounce together at each 120 s mark.
  if (auto* b = hintButton.Get()) StartSequence(BounceTransform(Weak<Object>(b->gameObject()), 60));
}

TimedSequence LevelBottomPanel::BounceTransform(Weak<Object> t, float time) {
  TimedSequence seq;
  // Four yoyo legs end at the starting scale (1, 1.15, 1, 1.15, 1) after 1 s, well before the next
  // bounce.
  seq.Wait(time).Do([this, t, time] {
    if (Object* o = t.Get()) DOScale(o, 1.15f, 0.25f)->SetLoops(4, LoopType::Yoyo);
    // The next wait starts now, not when the bounce ends.
    StartSequence(BounceTransform(t, time));
  });
  return seq;
}

void LevelBottomPanel::Bind(Binder& b) {
  b.Field("hintButton", &LevelBottomPanel::hintButton)
      .Field("giftButton", &LevelBottomPanel::giftButton)
      .Field("adButton", &LevelBottomPanel::adButton)
      .Field("skipButton", &LevelBottomPanel::skipButton);
}

QX_COMPONENT(LevelBottomPanel);

}  // namespace qx
