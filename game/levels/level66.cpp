// "He wants an ice cream. Help him pay!": the wallet is stuck in his back pocket and a tap does
// nothing. Pulled up and to the left, out of the pocket's opening, it comes free; a tap then pays.
// Held, it gives a little with the finger; pulled any other way it catches on the pocket's edge
// and wiggles, so the way out can be found by feel.
#include "game/levels/level66.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/canvas.h"
#include "engine/tween/animator.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/nope_wiggle.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

namespace {
constexpr float kMostGive = 40;     // canvas units
constexpr float kGiveShare = 0.3f;  // of the pull
}  // namespace

Vec2 Level66::Give(Vec2 pull) {
  Vec2 g = Vec2::Scale(pull, kCanvasSize) * kGiveShare;
  float length = g.Length();
  return length > kMostGive ? g * (kMostGive / length) : g;
}

void Level66::OnStart() {
  if (!walletBtn) return;
  home = walletBtn->gameObject()->rect.anchoredPosition;
  wallet.Listen(*walletBtn, *this);
  if (auto* button = walletBtn->gameObject()->GetComponent<Button>())
    button->onClick.AddListener(this, [this] { Pay(); });
}

void Level66::OnUpdate() {
  Object* w = walletBtn ? walletBtn->gameObject() : nullptr;
  if (over || !w) return;
  if (wallet.holding && PullsOut(walletHoldVector())) {
    over = true;
    WalletOut();
    return;
  }
  Answer(*w);
}

void Level66::Answer(Object& w) {
  const TweenId settle(this);
  if (!wallet.holding) {
    // Let go while stuck: it settles back into the pocket.
    if (held) DOAnchorPos(&w, home, 0.15f)->SetId(settle);
    held = caught = false;
    return;
  }
  held = true;
  Tweens(*this).KillById(settle);
  const Vec2 pull = walletHoldVector();
  w.rect.anchoredPosition = home + Give(pull);
  if (PullDistance(pull) < 0.05f) caught = false;
  if (caught || PullDistance(pull) <= 0.07f) return;
  caught = true;
  NopeWiggle::PlayOn(&w);
}

void Level66::WalletOut() {
  Object* w = walletBtn ? walletBtn->gameObject() : nullptr;
  if (!w) return;
  // The animator takes it from the pocket's own place; no wiggle or settling is left running.
  Tweens(*this).KillTarget(w->Token(), true);
  if (auto* nope = w->GetComponent<NopeWiggle>()) nope->SetEnabled(false);
  if (auto* button = w->GetComponent<Button>()) button->SetInteractable(true);
  if (auto* animator = w->GetComponent<Animator>()) animator->Play("anim");
  if (auto* source = object().GetComponent<AudioSource>()) source->Play();
}

void Level66::Pay() {
  Object* w = walletBtn ? walletBtn->gameObject() : nullptr;
  if (paid || !w) return;
  paid = true;
  if (newMoneys) newMoneys->SetActive(true);
  if (auto* button = w->GetComponent<Button>()) button->SetInteractable(false);
  w->SetActive(false);
  Serve();
  ExtensionMethods::WaitAndDo(this, 2, [this] { RightAnswerInside(object()); });
}

void Level66::Serve() {
  Object* money = newMoneys.Get();
  Object* c = iceCream.Get();
  Object* boy = kid.Get();
  if (!money || !c || !boy) return;
  // Paid at 0.3 s, served at 0.8 s, in his hand by 1.45 s: all before the tick at 2 s.
  DOJump(money, c->Position() + Vec2{-60, -30}, 60, 0.4f)->SetDelay(0.3f);
  DOScale(money, 0.3f, 0.4f)->SetDelay(0.3f);
  if (auto* img = money->GetComponent<Image>()) DOFade(img, 0, 0.2f)->SetDelay(0.55f);
  const Vec2 hand = boy->Position() + Vec2{125, -50};
  Weak<Object> weakTreat(c), weakBoy(boy);
  ExtensionMethods::WaitAndDo(this, 0.8f, [=] {
    Object* served = weakTreat.Get();
    if (!served) return;
    served->SetActive(true);
    served->localScale = {0.6f, 0.6f};
    DOScale(served, 1.0f, 0.3f);
    DOJump(served, hand, 160, 0.6f)->SetEase(Ease::InOutSine).OnComplete([weakTreat, weakBoy] {
      if (auto* source = weakTreat ? weakTreat->GetComponent<AudioSource>() : nullptr) source->Play();
      if (Object* b = weakBoy.Get()) DOPunchScale(b, {0.15f, 0.15f}, 0.4f, 4);
    });
  });
}

void Level66::Bind(Binder& b) {
  b.Field("walletBtn", &Level66::walletBtn)
      .Field("newMoneys", &Level66::newMoneys)
      .Field("kid", &Level66::kid)
      .Field("iceCream", &Level66::iceCream);
}

QX_COMPONENT(Level66);

}  // namespace qx
