// "expect in-view OBJECT": no live answer marker hides more than a third of OBJECT (the marker
// taken at its own size where it stands), so what the player just did stays in sight.
#include <algorithm>
#include <cstdio>

#include "engine/qa/commands.h"
#include "game/core/auto_destroy_self.h"
#include "game/core/marker_motion.h"

namespace qx {
namespace {

// Share of `r` under `cover`, reckoned here rather than by the markers' own placing code.
float Hidden(const Rect& r, const Rect& cover) {
  float w = std::min(r.x + r.w, cover.x + cover.w) - std::max(r.x, cover.x);
  float h = std::min(r.y + r.h, cover.y + cover.h) - std::max(r.y, cover.y);
  return w > 0 && h > 0 && r.w * r.h > 0 ? w * h / (r.w * r.h) : 0;
}

bool ExpectInView(QaContext& ctx, const QaArgs& a) {
  Object* target = ctx.FindOrFail(a.Target("OBJECT"));
  if (!target) return false;
  const Rect r = target->WorldRect();
  std::string worst;
  float most = 0;
  ctx.engine().ForEachComponent([&](Component& c) {
    if (!dynamic_cast<MarkerMotion*>(&c) && !dynamic_cast<AutoDestroySelf*>(&c)) return;
    Object* m = c.gameObject();
    if (m->destroyRequested() || m == target || target->IsChildOf(m)) return;
    const Vec2 at = m->Position(), size = m->Size();
    float share = Hidden(r, Rect{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y});
    if (share > most) {
      most = share;
      worst = m->name;
    }
  });
  if (most <= 1 / 3.f) return true;
  char got[96];
  std::snprintf(got, sizeof got, "%s hides %.0f%% of it", worst.c_str(), most * 100);
  return ctx.Mismatch(a.Target("OBJECT").Describe() + " in view (at most a third under a marker)", got);
}

const bool markerCommandsRegistered = [] {
  QaExpectations::Register("in-view", "OBJECT:object", ExpectInView);
  return true;
}();

}  // namespace
}  // namespace qx
