// "He wants an ice cream. Help him pay!": the wallet is stuck in his back pocket and a tap does
// nothing. Pulled up and to the left, out of the pocket's opening, it comes free; a tap then pays.
#include "game/levels/level66.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/animator.h"
#include "engine/ui/button.h"
#include "game/core/extension_methods.h"
#include "game/core/game_manager.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level66::OnStart() {
  if (!walletBtn) return;
  wallet.Listen(*walletBtn, *this);
  if (auto* button = walletBtn->gameObject()->GetComponent<Button>()) button->onClick.AddListener(this, [this] { Pay(); });
}

void Level66::OnUpdate() {
  if (!wallet.holding || over || !PullsOut(walletHoldVector())) return;
  over = true;
  WalletOut();
}

void Level66::WalletOut() {
  Object* w = walletBtn ? walletBtn->gameObject() : nullptr;
  if (!w) return;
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
  ExtensionMethods::WaitAndDo(this, 2, [this] {
    if (GameManager* gm = GameManager::instance.Get()) RightAnswerInside(gm->correctPrefab, object());
  });
}

void Level66::Bind(Binder& b) { b.Field("walletBtn", &Level66::walletBtn).Field("newMoneys", &Level66::newMoneys); }

QX_COMPONENT(Level66);

}  // namespace qx
