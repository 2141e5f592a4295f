// "The flowers are thirsty. Water them!": there is no watering can, but the cloud in the sky can
// be pulled down over the flowers, and it rains on them. Anywhere close above the bed counts; the
// cloud then settles over the flowers so the rain lands on them.
#include "game/levels/level32_new_cloud.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/animator.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/image.h"
#include "game/core/extension_methods.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"
#include "game/levels/drop_checks.h"

namespace qx {

void Level32_Rain::Play(const std::string& state) {
  if (state != "anim") {
    Log::Warn(object().Path() + ": Level32_Rain has no state \"" + state + "\"");
    return;
  }
  // The state is named on the object's animator; the drops and flowers move by tweens of their own.
  if (auto* a = object().GetComponent<Animator>()) a->Play(state);
  float delay = 0;
  for (auto& d : drops) {
    Object* drop = d.Get();
    if (!drop) continue;
    Vec2 from = drop->rect.anchoredPosition;
    drop->SetActive(true);
    DOAnchorPos(drop, from - Vec2{0, 260}, 0.5f)->SetEase(Ease::Linear).SetDelay(delay).SetLoops(-1);
    delay += 0.09f;
  }
  for (auto& f : flowers) {
    Object* flower = f.Get();
    if (!flower) continue;
    if (auto* img = flower->GetComponent<Image>(); img && !bloom.empty()) img->SetSprite(bloom.name);
    flower->localScale = {0.8f, 0.8f};
    DOScale(flower, 1.0f, 0.5f)->SetEase(Ease::OutBack).SetDelay(0.3f);
  }
}

void Level32_Rain::Bind(Binder& b) {
  b.Field("drops", &Level32_Rain::drops).Field("flowers", &Level32_Rain::flowers).Field("bloom", &Level32_Rain::bloom);
}

void Level32_new_cloud::OnCollisionEnter2D(const Collision2D& c) {
  Object* other = c.gameObject();
  if (over || !other || other->tag != "Player") return;
  over = true;
  if (auto* box = object().GetComponent<Collider2D>()) box->SetEnabled(false);
  StopDragging(object().GetComponent<DraggableItem>());
  if (Object* spot = rainSpot.Get()) {
    if (auto* body = object().GetComponent<Rigidbody2D>()) body->SetEnabled(false);
    DOMove(&object(), spot->Position(), 0.25f)->SetEase(Ease::OutQuad);
  }
  if (auto* a = anim.Get()) a->Play("anim");
  ExtensionMethods::WaitAndDo(this, 1.0f, [this] { RightAnswerInside(ParentOrRoot(object())); });
}

void Level32_new_cloud::Bind(Binder& b) {
  b.Field("anim", &Level32_new_cloud::anim).Field("rainSpot", &Level32_new_cloud::rainSpot);
}

QX_COMPONENT(Level32_Rain);
QX_COMPONENT(Level32_new_cloud);

}  // namespace qx
