/*
 * Registers the relay events with the binder under their field names; the forwarding itself is
 * inline in the class, so a new event needs an entry here too.
 */
#include "game/interaction/trigger_emitter.h"

namespace qx {

QX_COMPONENT(TriggerEmitter);

void TriggerEmitter::Bind(Binder& b) {
  b.Field("OnTriggerEnter2d", &TriggerEmitter::OnTriggerEnter2d)
      .Field("OnTriggerStay2d", &TriggerEmitter::OnTriggerStay2d)
      .Field("OnTriggerExit2d", &TriggerEmitter::OnTriggerExit2d)
      .Field("OnCollisionEnter2d", &TriggerEmitter::OnCollisionEnter2d)
      .Field("OnCollisionStay2d", &TriggerEmitter::OnCollisionStay2d)
      .Field("OnCollisionExit2d", &TriggerEmitter::OnCollisionExit2d);
}

}  // namespace qx
