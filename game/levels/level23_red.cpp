// "The traffic light is broken. Stop the cars!": its red lamp is missing, and the red apple put
// into the empty socket works as a red light, and the cars stop for it.
#include "game/levels/level23_red.h"

#include "game/levels/answer_markers.h"
#include "game/levels/drop_checks.h"

namespace qx {

void Level23_red::OnTriggerEnter2D(Collider2D& other) {
  if (over || !IsTagged(other, "Player")) return;
  over = true;
  Object& parent = ParentOrRoot(object());
  RightAnswerAt(corr, parent.Position(), parent);
  if (auto* lamp = greenLamp.Get()) lamp->SetSprite("lvdrop_lamp_green_off");
  if (auto* cars = traffic.Get()) cars->Stop();
}

void Level23_red::Bind(Binder& b) {
  b.Field("corr", &Level23_red::corr)
      .Field("traffic", &Level23_red::traffic)
      .Field("greenLamp", &Level23_red::greenLamp);
}

QX_COMPONENT(Level23_red);

}  // namespace qx
