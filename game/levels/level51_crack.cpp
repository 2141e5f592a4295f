/*
 * Pressing the button switches the collider on the same object off, and releasing it switches the
 * collider back on, with the optional held picture following along. If either component is absent,
 * an error is logged and neither listener is added.
 */
#include "game/levels/level51_crack.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/interaction/button_extended.h"

namespace qx {

void Level51_Crack::OnStart() {
  auto* button = object().GetComponent<ButtonExtended>();
  auto* box = object().GetComponent<Collider2D>();
  if (!button || !box) {
    Log::Error(object().Path() + ": Level51_Crack needs a ButtonExtended and a box collider on its object");
    return;
  }
  Weak<Collider2D> weak(box);
  button->onPress.AddListener(this, [this, weak] {
    if (weak) weak->SetEnabled(false);
    if (Object* h = held.Get()) h->SetActive(true);
  });
  button->onRelease.AddListener(this, [this, weak] {
    if (weak) weak->SetEnabled(true);
    if (Object* h = held.Get()) h->SetActive(false);
  });
}

QX_COMPONENT(Level51_Crack);

}  // namespace qx
