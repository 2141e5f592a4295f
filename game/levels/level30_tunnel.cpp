// The tunnel stops a truck that is too tall for it, so only a pinched-down truck reaches the goal
// inside. Runs after the drag has moved the truck and before physics sees it.
#include "game/levels/level30_tunnel.h"

#include "engine/core/log.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level30_Tunnel::OnStart() {
  if (!truck || !mouth) {
    Log::Error(object().Path() + ": Level30_Tunnel needs truck and mouth");
    return;
  }
  // One wrong marker per push against the rock.
  if (auto* drag = truck->GetComponent<DraggableItem>())
    drag->DragEndedEvent.AddListener(this, [this] { bumped = false; });
  fromRight = truck->WorldRect().Center().x > mouth->WorldRect().Center().x;
}

void Level30_Tunnel::OnLateUpdate() {
  if (!truck || !mouth) return;
  Rect t = truck->WorldRect(), m = mouth->WorldRect();
  if (t.h <= m.h) return;
  // How far the truck's front has gone past the mouth's edge on its side.
  float edge = fromRight ? m.x + m.w : m.x;
  float past = fromRight ? edge - t.x : (t.x + t.w) - edge;
  if (past <= 0) return;
  truck->SetPosition(truck->Position() + Vec2{fromRight ? past : -past, 0});
  if (bumped) return;
  bumped = true;
  WrongAnswerAt({edge, m.y + m.h * 0.5f}, object());
}

void Level30_Tunnel::Bind(Binder& b) {
  b.Field("truck", &Level30_Tunnel::truck).Field("mouth", &Level30_Tunnel::mouth);
}

QX_COMPONENT(Level30_Tunnel);

}  // namespace qx
