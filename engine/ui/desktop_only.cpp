/*
 * Deactivates its object on creation unless the services report a desktop window.
 */
#include "engine/ui/desktop_only.h"

#include "engine/core/services.h"
#include "engine/scene/object.h"

namespace qx {

void DesktopOnly::OnCreate() {
  if (!context().services().DesktopWindow()) object().SetActive(false);
}

QX_COMPONENT(DesktopOnly);

}  // namespace qx
