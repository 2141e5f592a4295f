#pragma once
// What the drop-on-target levels share: the tag test on the collider met and switching off a
// dragged item once it has done its job.
#include <string_view>

#include "engine/physics/collider.h"

namespace qx {

class DraggableItem;

/// Whether the other collider's object carries `tag`.
bool IsTagged(const Collider2D& other, std::string_view tag);
/// Ends a drag in progress and disables the item, so the finger lets go of it for good.
void StopDragging(DraggableItem* item);

}  // namespace qx
