/*
 * Starts one sequence owned by the component, so disabling it before the delay ends cancels the
 * event.
 */
#include "engine/scene/delayed_event.h"

namespace qx {

void DelayedEvent::OnStart() {
  StartSequence(TimedSequence().Wait(delay).Do([this] { onElapsed.Invoke(); }));
}

void DelayedEvent::Bind(Binder& b) {
  b.Field("delay", &DelayedEvent::delay).Field("onElapsed", &DelayedEvent::onElapsed);
}

QX_COMPONENT(DelayedEvent);

}  // namespace qx
