// "What killed the cat?": the knife, the dog and the car are only what a player expects; the old
// saying has it that curiosity killed the cat, so the question mark is what must reach the cat.
#include "game/levels/level14_curiousity.h"

#include "engine/ui/image.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"
#include "game/levels/drop_checks.h"

namespace qx {

void Level14_Curiousity::OnTriggerEnter2D(Collider2D& other) {
  if (over || !IsTagged(other, "Player")) return;
  over = true;
  StopDragging(object().GetComponent<DraggableItem>());
  if (auto* img = other.gameObject()->GetComponent<Image>()) {
    img->SetSprite(deadCat.name);
    img->SetNativeSize();
  }
  if (Object* at = panel.Get()) RightAnswerAt(corr, at->Position(), *at);
}

void Level14_Curiousity::Bind(Binder& b) {
  b.Field("corr", &Level14_Curiousity::corr)
      .Field("deadCat", &Level14_Curiousity::deadCat)
      .Field("panel", &Level14_Curiousity::panel);
}

QX_COMPONENT(Level14_Curiousity);

}  // namespace qx
