// "Find the mouse!": there is only a bump under the carpet. Pulled down off the bump, the
// carpet lets the mouse out, and it runs for its hole.
#include "game/levels/level73.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/tween/object_tweens.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level73::OnStart() {
  if (carpet) carpetPull.Listen(*carpet, *this);
}

void Level73::OnUpdate() {
  if (!carpetPull.holding || over) return;
  Vec2 pull = walletHoldVector();
  Log::Info(std::to_string(PullAngle(pull)) + "|" + std::to_string(PullDistance(pull)));
  if (!Pulls(pull)) return;
  over = true;
  PullAway();
}

void Level73::PullAway() {
  if (initial) initial->SetActive(false);
  if (final) final->SetActive(true);
  if (!mouse) return;
  DOAnchorPos(mouse.Get(), {-143, 223}, 2)->OnComplete([this] {
    if (mouse) RightAnswerAt(mouse->Position(), object());
  });
}

void Level73::Bind(Binder& b) {
  b.Field("mouse", &Level73::mouse)
      .Field("carpet", &Level73::carpet)
      .Field("initial", &Level73::initial)
      .Field("final", &Level73::final);
}

QX_COMPONENT(Level73);

}  // namespace qx
