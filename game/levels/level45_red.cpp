// "The bull is blocking the road. Move it!": nobody can push a bull, but a bull charges at red.
// The red cloth carried into the paddock lures it off the road; the blue and yellow ones do not.
#include "game/levels/level45_red.h"

#include "engine/tween/object_tweens.h"
#include "game/core/game_manager.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level45_red::OnTriggerEnter2D(Collider2D&) {
  if (over) return;
  over = true;
  Object* target = bull.Get();
  if (!target) return;
  Weak<Level45_red> self(this);
  DOMove(target, object().Position(), 0.75f)->OnComplete([self] {
    auto* gm = GameManager::instance.Get();
    if (!self || !gm) return;
    Object& red = self->object();
    RightAnswerAt(gm->correctPrefab, red.Position(), ParentOrRoot(red));
  });
}

void Level45_red::Bind(Binder& b) { b.Field("bull", &Level45_red::bull); }

QX_COMPONENT(Level45_red);

}  // namespace qx
