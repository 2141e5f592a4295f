// "Light the candle!": the matchbox will not open with a tap. Slid open to the left it gives a
// match, which is struck on the side of the box and carried to the wick. The wick catches with
// a whoosh, and the match is shaken out and laid down on the table.
#include "game/levels/level81_other.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/tween/animator.h"
#include "engine/tween/object_tweens.h"
#include "game/core/extension_methods.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level81_other::OnStart() {
  if (kibirtKutusu) kibirtKutusuPull.Listen(*kibirtKutusu, *this);
  if (kibrit) kibrit->OnTriggerEnter2d.AddListener(this, [this](Collider2D& other) { MatchTouched(other); });
}

void Level81_other::OnUpdate() {
  // The pull is tested each frame while the box is held. Setting over at the first accepted slide
  // keeps OpenBox from running again; the level itself is not solved yet.
  if (!kibirtKutusuPull.holding || over || !SlidesOpen(kiritKutusuVec())) return;
  over = true;
  OpenBox();
}

void Level81_other::OpenBox() {
  if (kibirtKutusu) kibirtKutusu->gameObject()->SetActive(false);
  if (bg) bg->SetSprite(kibritKutusuOpen.name);
  if (kibrit) kibrit->gameObject()->SetActive(true);
}

void Level81_other::MatchTouched(Collider2D& other) {
  Object* match = kibrit ? kibrit->gameObject() : nullptr;
  if (!match) return;
  const std::string& tag = other.gameObject()->tag;
  if (tag == "Player") {
    if (auto* image = match->GetComponent<Image>()) {
      image->SetSprite(kibritBurning.name);
      image->SetNativeSize();
    }
  } else if (tag == "Enemy") {
    kibrit->SetEnabled(false);
    if (auto* collider = match->GetComponent<Collider2D>()) collider->SetEnabled(false);
    if (auto* animator = object().GetComponent<Animator>()) animator->Play("anim");
    if (auto* whoosh = object().GetComponent<AudioSource>()) whoosh->Play();
    PutMatchAway(*match);
    ExtensionMethods::WaitAndDo(this, 3, [this] { RightAnswerInside(object()); });
  }
}

void Level81_other::PutMatchAway(Object& match) {
  if (auto* drag = match.GetComponent<DraggableItem>()) {
    drag->OnPointerUp();
    drag->SetEnabled(false);
  }
  Weak<Object> weak(&match);
  ExtensionMethods::WaitAndDo(this, 0.5f, [this, weak] {
    Object* m = weak.Get();
    if (!m) return;
    if (auto* image = m->GetComponent<Image>(); image && !kibritSpent.empty()) {
      image->SetSprite(kibritSpent.name);
      image->SetNativeSize();
    }
    if (auto* puff = m->GetComponent<AudioSource>()) puff->Play();
    DOPunchRotation(m, 18, 0.35f, 4);
    // Down on the table, beside the candle it lit.
    DOJump(m, {600, 650}, 70, 0.5f)->SetDelay(0.35f).SetEase(Ease::InQuad);
    DORotate(m, -8, 0.5f)->SetDelay(0.35f);
  });
}

void Level81_other::Bind(Binder& b) {
  b.Field("kibirtKutusu", &Level81_other::kibirtKutusu)
      .Field("bg", &Level81_other::bg)
      .Field("kibritKutusuOpen", &Level81_other::kibritKutusuOpen)
      .Field("kibrit", &Level81_other::kibrit)
      .Field("kibritBurning", &Level81_other::kibritBurning)
      .Field("kibritSpent", &Level81_other::kibritSpent);
}

QX_COMPONENT(Level81_other);

}  // namespace qx
