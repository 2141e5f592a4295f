// "Make the ball green!": there is no green paint, but the blue ball dipped into the yellow paint
// mixes to green. The other paints do nothing.
#include "game/levels/level12_blue_ball.h"

#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"
#include "game/levels/drop_checks.h"

namespace qx {

void Level12_BlueBall::OnTriggerEnter2D(Collider2D& other) {
  if (over || !IsTagged(other, "Player")) return;
  over = true;
  // Well above the ball, so the green it turned is seen whole under the tick.
  RightAnswerAt(corr, object().Position() + Vec2{0, object().Size().y / 2 + 220}, object());
  StopDragging(object().GetComponent<DraggableItem>());
  Destroy(other.gameObject());
  if (auto* img = object().GetComponent<Image>()) img->SetSprite(green.name);
}

void Level12_BlueBall::Bind(Binder& b) {
  b.Field("corr", &Level12_BlueBall::corr).Field("green", &Level12_BlueBall::green);
}

QX_COMPONENT(Level12_BlueBall);

}  // namespace qx
