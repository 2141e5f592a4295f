#pragma once
// One-argument events that the relays raise. Trigger events pass the other collider by reference
// (as the engine's callbacks do); it is valid during the call only, so keep a Weak if needed later.
#include "engine/core/event.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/ui/pointer.h"

namespace qx {

using Collider2DEvent = Event<Collider2D&>;
using Collision2DEvent = Event<const Collision2D&>;
using PointerEvent = Event<const PointerEventData&>;

}  // namespace qx
