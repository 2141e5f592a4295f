/*
 * Combines the group settings that apply to an object by walking from it towards its root. Alpha
 * multiplies over the visited groups, while the two switches stop at the first group that is off.
 */
#include "engine/ui/canvas_group.h"

#include <algorithm>

#include "engine/scene/registry.h"

namespace qx {

QX_COMPONENT(CanvasGroup);

void CanvasGroup::Bind(Binder& b) {
  b.Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

namespace {
// Visits the enabled groups from `o` up; `fn` returns false to stop.
template <class Fn>
void WalkGroups(const Object& o, Fn fn) {
  for (const Object* p = &o; p; p = p->Parent()) {
    bool stop = false;
    for (auto* g : p->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!fn(*g)) return;
      // Noted rather than acted on at once, so other groups on this same object still count.
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::GroupAlpha(const Object& o) {
  float a = 1;
  WalkGroups(o, [&](const CanvasGroup& g) {
    // Two groups at 0.5 give 0.25; clamping keeps a value such as 1.5 from undoing another group's
    // fade.
    a *= std::clamp(g.alpha, 0.f, 1.f);
    return true;
  });
  return a;
}

bool CanvasGroup::GroupInteractable(const Object& o) {
  bool on = true;
  WalkGroups(o, [&](const CanvasGroup& g) { return on = g.interactable; });
  return on;
}

bool CanvasGroup::GroupBlocksRaycasts(const Object& o) {
  bool on = true;
  WalkGroups(o, [&](const CanvasGroup& g) { return on = g.blocksRaycasts; });
  return on;
}

}  // namespace qx
