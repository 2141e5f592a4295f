// "The bull is blocking the road. Move it!": nobody can push a bull, but a bull charges at red.
// The red cloth carried into the paddock lures it off the road; the blue and yellow ones do not.
// With the road clear, the honking car calms down and drives on.
#include "game/levels/level45_red.h"

#include "engine/tween/object_tweens.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level45_red::OnTriggerEnter2D(Collider2D&) {
  if (over) return;
  over = true;
  Object* target = bull.Get();
  if (!target) return;
  Weak<Level45_red> self(this);
  DOMove(target, object().Position(), 0.75f)->OnComplete([self] {
    if (!self || !GameRuns(*self)) return;
    Object& red = self->object();
    RightAnswerAt(red.Position(), ParentOrRoot(red));
    if (auto* a = self->horn.Get()) a->Play("Calm");
    if (auto* a = self->car.Get()) a->Play("Drive");
  });
}

void Level45_red::Bind(Binder& b) {
  b.Field("bull", &Level45_red::bull).Field("car", &Level45_red::car).Field("horn", &Level45_red::horn);
}

QX_COMPONENT(Level45_red);

}  // namespace qx
