/*
 * Counts frame time until the badge is due, then shows it and grows it to full size. OnStart
 * samples the desktop window flag that gates updates and scheduling; Reveal asks afresh, so it can
 * also come early from outside.
 */
#include "engine/ui/stand_in_badge.h"

#include <algorithm>

#include "engine/core/services.h"
#include "engine/scene/engine.h"
#include "engine/scene/object.h"

namespace qx {

void StandInBadge::OnStart() {
  standIns_ = context().services().DesktopWindow();
  // A scene may be saved with its badge showing: until it is earned it is not.
  if (Object* b = badge.Get(); b && !revealed_) b->SetActive(false);
}

double StandInBadge::NextDue() const {
  if (!standIns_) return kNeverDue;
  if (!revealed_) {
    float scale = GetTime().timeScale;
    // Turns the remaining scaled seconds into unscaled ones: 15 left at scale 0.5 is due in 30.
    return scale > 0 ? std::max(0.0, double(after - tried_) / scale) : kNeverDue;
  }
  return badge.Get() && popped_ < kPopSeconds ? 0 : kNeverDue;
}

void StandInBadge::OnUpdate() {
  if (!standIns_) return;
  float dt = GetTime().deltaTime;
  if (!revealed_) {
    tried_ += dt;
    if (tried_ >= after) Reveal();
    return;
  }
  // It pops in, so the eye finds it when it comes.
  if (Object* b = badge.Get(); b && popped_ < kPopSeconds) {
    popped_ = std::min(kPopSeconds, popped_ + dt);
    float t = popped_ / kPopSeconds;
    // Eases out from 60%: at t = 0.5 the factor is 0.6 + 0.4 * 0.75 = 0.9.
    b->localScale = fullScale_ * (0.6f + 0.4f * (1 - (1 - t) * (1 - t)));
  }
}

void StandInBadge::Reveal() {
  if (revealed_ || !context().services().DesktopWindow()) return;
  revealed_ = true;
  Object* b = badge.Get();
  if (!b) return;
  b->SetActive(true);
  // Read before shrinking, or the pop would end at 60% of the intended scale.
  fullScale_ = b->localScale;
  b->localScale = fullScale_ * 0.6f;
  popped_ = 0;
}

void StandInBadge::RevealInScene(Engine& engine) {
  for (auto* s : engine.SceneRoot().GetComponentsInChildren<StandInBadge>(true)) s->Reveal();
}

void StandInBadge::Bind(Binder& b) { b.Field("badge", &StandInBadge::badge).Field("after", &StandInBadge::after); }

QX_COMPONENT(StandInBadge);

}  // namespace qx
