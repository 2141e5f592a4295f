// "Help the flower bloom": four clouds cover the sun. Drag them off it; the fourth cloud to leave
// lets the sunshine through and the flower opens. Exits are counted, never taken back.
#include "game/levels/level4.h"

#include "game/levels/answer_markers.h"

namespace qx {

void Level4_Sun::OnTriggerExit2D(Collider2D&) {
  if (touchingCount-- != 1) return;
  if (flowerClose) flowerClose->SetActive(false);
  if (flowerOpen) flowerOpen->SetActive(true);
  // A tick above the flower, clear of it; its three seconds are the pause before the level passes.
  if (!GameRuns(*this)) return;
  Object* at = flowerOpen ? flowerOpen.Get() : gameObject();
  RightAnswerAt(at->Position() + Vec2{0, 300}, ParentOrRoot(*at));
}

void Level4_Sun::Bind(Binder& b) {
  b.Field("flowerClose", &Level4_Sun::flowerClose).Field("flowerOpen", &Level4_Sun::flowerOpen);
}

QX_COMPONENT(Level4);
QX_COMPONENT(Level4_Sun);

}  // namespace qx
