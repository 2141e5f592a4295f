// "Find the missing socks!": they are not in the part of the room the screen shows. Two fingers
// zoom the room out (down to 0.3 of its size) and the socks turn up in a corner.
#include "game/levels/level50.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level50::OnStart() {
  if (!items || !socks) {
    Log::Error(object().Path() + ": Level50 needs items and socks (Button)");
    return;
  }
  Weak<Button> weak(socks);
  socks->onClick.AddListener(this, [this, weak] {
    Button* b = weak.Get();
    if (!b || !GameRuns(*this)) return;
    b->interactable = false;
    found = true;
    // The socks jump out to the middle of the room; the tick waits above where they land.
    if (Object* spot = tickAt.Get())
      RightAnswerAt(spot->Position(), object());
    else
      RightAnswerAt(b->gameObject()->Position(), *b->gameObject());
  });
}

void Level50::OnUpdate() {
  // Found: the room stays as it is for the socks' jump.
  if (found) return;
  const Input& in = GetInput();
  if (in.touchCount() == 2) Pinch(in.touches[0], in.touches[1]);
}

Vec2 Level50::ScaledBy(Vec2 initial, float ratio) {
  return {std::clamp(ratio * initial.x, scaleMin, scaleMax), std::clamp(ratio * initial.y, scaleMin, scaleMax)};
}

void Level50::Pinch(const Touch& a, const Touch& b) {
  Object* room = items.Get();
  if (!room) return;
  float d = Vec2::Distance(a.position, b.position);
  if (a.phase == TouchPhase::Began || b.phase == TouchPhase::Began) {
    initialFingersDistance = d;
    initialScale = room->localScale;
  } else if (a.phase == TouchPhase::Moved || b.phase == TouchPhase::Moved) {
    // Fingers that came down on one point give nothing to divide by: the gesture starts
    // from the first distance they part to, so the room keeps its size until then.
    if (initialFingersDistance < kMinStartDistance) {
      if (d >= kMinStartDistance) {
        initialFingersDistance = d;
        initialScale = room->localScale;
      }
      return;
    }
    room->localScale = ScaledBy(initialScale, d / initialFingersDistance);
  }
}

void Level50::Bind(Binder& b) {
  b.Field("items", &Level50::items).Field("socks", &Level50::socks).Field("tickAt", &Level50::tickAt);
}

QX_COMPONENT(Level50);

}  // namespace qx
