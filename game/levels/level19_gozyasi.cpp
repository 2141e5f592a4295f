// The baby's tears: a repeating texture scrolled without end, so the stream keeps flowing while
// the level shrinks it.
#include "game/levels/level19_gozyasi.h"

#include "engine/scene/engine.h"

namespace qx {

void Level19_gozyasi::OnStart() { rawImage = Weak<RawImage>(gameObject()->GetComponent<RawImage>()); }

void Level19_gozyasi::OnUpdate() {
  if (RawImage* raw = rawImage.Get()) raw->uvRect.y += speed * GetTime().deltaTime;
}

void Level19_gozyasi::Bind(Binder& b) { b.Field("speed", &Level19_gozyasi::speed); }

QX_COMPONENT(Level19_gozyasi);

}  // namespace qx
