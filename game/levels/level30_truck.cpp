// "Get the truck through the tunnel!": the truck is too tall for the tunnel. While one finger
// drags it, a second finger pinches it down to size; a small truck drives in and reaches the goal.
#include "game/levels/level30_truck.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/object_tweens.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level30_truck::OnStart() {
  DraggableItem = Weak<class DraggableItem>(object().GetComponent<class DraggableItem>());
  if (!DraggableItem) {
    Log::Error(object().Path() + ": Level30_truck needs a DraggableItem on its own object");
    return;
  }
  // A new drag measures its pinch afresh.
  DraggableItem->DragStartedEvent.AddListener(this, [this] { initialFingersDistance = 0; });
}

void Level30_truck::OnUpdate() {
  const Input& in = GetInput();
  if (!DraggableItem || !DraggableItem->dragging || in.touchCount() != 2) return;
  const Touch& a = in.touches[0];
  const Touch& b = in.touches[1];
  float d = Vec2::Distance(a.position, b.position);
  if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
    initialFingersDistance = d;
    initialScale = object().localScale;
  } else if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
    // No start measured in this drag (both fingers came with the drag's first frame): wait for one.
    if (initialFingersDistance <= 0) return;
    float ratio = d / initialFingersDistance;
    object().localScale = {std::clamp(ratio * initialScale.x, scaleMin, scaleMax),
                           std::clamp(ratio * initialScale.y, scaleMin, scaleMax)};
  }
}

void Level30_truck::OnTriggerEnter2D(Collider2D&) {
  if (over) return;
  over = true;
  Object* parent = object().Parent();
  if (!parent) parent = &object();
  RightAnswerAt(object().Position(), *parent);
  // The small truck does not wait at the mouth: it is let go and drives on into the dark.
  if (DraggableItem && DraggableItem->dragging) DraggableItem->OnPointerUp();
  DOMove(&object(), object().Position() + Vec2{-driveIn, 0}, 1.2f)->SetEase(Ease::InQuad).SetDelay(0.2f);
}

QX_COMPONENT(Level30_truck);

}  // namespace qx
