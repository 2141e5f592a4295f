/*
 * Registers the component and exposes its pointer events to the binder by name; the header's
 * handlers invoke these same members when an event arrives.
 */
#include "engine/ui/pointer_trigger.h"

namespace qx {

QX_COMPONENT(PointerTrigger);

void PointerTrigger::Bind(Binder& b) {
  b.Field("pointerDown", &PointerTrigger::pointerDown)
      .Field("pointerUp", &PointerTrigger::pointerUp)
      .Field("pointerEnter", &PointerTrigger::pointerEnter)
      .Field("pointerExit", &PointerTrigger::pointerExit)
      .Field("pointerClick", &PointerTrigger::pointerClick)
      .Field("beginDrag", &PointerTrigger::beginDrag)
      .Field("drag", &PointerTrigger::drag)
      .Field("endDrag", &PointerTrigger::endDrag);
}

}  // namespace qx
