/*
 * Stores the gap between object and mouse at the press and adds it back on each drag callback, so
 * the press must come first.
 */
#include "game/interaction/draggable_trigger.h"

#include "engine/scene/engine.h"

namespace qx {

QX_COMPONENT(DraggableTrigger);

void DraggableTrigger::Bind(Binder& b) { b.Field("offset", &DraggableTrigger::offset); }

void DraggableTrigger::OnMouseDown() { offset = object().Position() - GetInput().mousePosition; }

void DraggableTrigger::OnMouseDrag() { object().SetPosition(offset + GetInput().mousePosition); }

}  // namespace qx
