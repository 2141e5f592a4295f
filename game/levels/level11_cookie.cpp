// "Give the cookie to the hungry one!": two of the friends have food in their hands and send the
// cookie back; only the one with the empty plate takes it. The cookie stays above the table.
// Taken, it goes onto the plate and is eaten bite by bite.
#include "game/levels/level11_cookie.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/tween/animator.h"
#include "engine/tween/object_tweens.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"
#include "game/levels/drop_checks.h"

namespace qx {

void Level11_Cookie::OnStart() {
  rt = &object().rect;
  startPos = object().Position();
}

void Level11_Cookie::OnTriggerEnter2D(Collider2D& other) {
  if (over) return;
  auto* item = object().GetComponent<DraggableItem>();
  if (IsTagged(other, "Player")) {
    // A guard of our own: the cookie may still touch a second "Player" area in the same step.
    over = true;
    StopDragging(item);
    if (Object* at = lv11.Get()) {
      RightAnswerAt(correctIcon, at->Position(), *at);
      Eat(*at);
    }
  } else if (IsTagged(other, "Enemy")) {
    object().SetPosition(startPos);
    if (item) item->OnPointerUp();
  }
}

void Level11_Cookie::Eat(Object& friendCard) {
  if (Object* plate = friendCard.Find("food")) DOMove(&object(), plate->Position(), 0.25f)->SetEase(Ease::OutQuad);
  auto play = [](Object* o, const char* state) {
    if (Animator* a = o ? o->GetComponent<Animator>() : nullptr) a->Play(state);
  };
  play(&object(), "Eaten");
  play(friendCard.Find("face"), "Fed");
  play(friendCard.Find("thought"), "Fed");
  // The cookie is served on a plate of its own, clear of the fork and knife.
  play(friendCard.Find("food"), "Fed");
}

void Level11_Cookie::OnLateUpdate() {
  if (!rt) return;
  rt->anchoredPosition.x = std::clamp(rt->anchoredPosition.x, -400.0f, 400.0f);
  rt->anchoredPosition.y = std::max(rt->anchoredPosition.y, -40.0f);
}

void Level11_Cookie::Bind(Binder& b) {
  b.Field("correctIcon", &Level11_Cookie::correctIcon).Field("lv11", &Level11_Cookie::lv11);
}

QX_COMPONENT(Level11_Cookie);

}  // namespace qx
