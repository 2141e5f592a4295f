// "What killed the cat?": the knife, the dog and the car are only what a player expects; the old
// saying has it that curiosity killed the cat, so the question mark is what must reach the cat.
#include "game/levels/level14_curiousity.h"

#include "engine/tween/object_tweens.h"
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
  if (Object* at = panel.Get()) {
    RightAnswerAt(corr, at->Position(), *at);
    FoldIntoStone(*at);
  }
}

void Level14_Curiousity::FoldIntoStone(Object& at) {
  // The "?" is what killed the cat, so it ends carved on the stone, not lying across the frame.
  Object& card = object();
  Vec2 to = at.Position() + engraving;
  DOMove(&card, to, kFoldSeconds)->SetEase(Ease::OutQuad);
  DOScale(&card, engravingScale, kFoldSeconds)->SetEase(Ease::OutQuad);
  if (auto* img = card.GetComponent<Image>()) DOFade(img, 0, kFoldSeconds * 0.6f);
}

void Level14_Curiousity::Bind(Binder& b) {
  b.Field("corr", &Level14_Curiousity::corr)
      .Field("deadCat", &Level14_Curiousity::deadCat)
      .Field("panel", &Level14_Curiousity::panel)
      .Field("engraving", &Level14_Curiousity::engraving)
      .Field("engravingScale", &Level14_Curiousity::engravingScale);
}

QX_COMPONENT(Level14_Curiousity);

}  // namespace qx
