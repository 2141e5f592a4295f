// "Help the flower bloom": four clouds cover the sun. Drag them off it; the fourth cloud to leave
// lets the sunshine through and the flower opens. Exits are counted, never taken back.
#include "game/levels/level4.h"

#include "game/core/extension_methods.h"
#include "game/core/game_manager.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level4_Sun::OnTriggerExit2D(Collider2D&) {
  if (touchingCount-- != 1) return;
  if (flowerClose) flowerClose->SetActive(false);
  if (flowerOpen) {
    flowerOpen->SetActive(true);
    SuccessSparkleAt(flowerOpen->Position(), ParentOrRoot(*flowerOpen));
  }
  ExtensionMethods::WaitAndDo(this, 3.0f, [] {
    if (auto* gm = GameManager::instance.Get()) gm->LevelPassed();
  });
}

void Level4_Sun::Bind(Binder& b) {
  b.Field("flowerClose", &Level4_Sun::flowerClose).Field("flowerOpen", &Level4_Sun::flowerOpen);
}

QX_COMPONENT(Level4);
QX_COMPONENT(Level4_Sun);

}  // namespace qx
