/*
 * Runs a level where the worm's trigger brings the fish to the hook, and its arrival starts the
 * reeling in.
 */
#pragma once
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/interaction/trigger_emitter.h"

namespace qx {

class Level89 : public Component {
 public:
  Weak<Button> apple1Off, apple2Off, apple3Off;
  Weak<Object> apple1On, apple2On, apple3On;
  // Whatever collider it enters sets off Baited; no tag is checked.
  Weak<TriggerEmitter> kurt;
  Weak<Object> fish;
  Weak<Object> oltaOff, oltaOn;
  Weak<Object> fishingLine;  ///< shortened as the catch is reeled in (optional)
  Weak<Image> guy;
  SpriteRef guyHappy;

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  void Baited();
  void ReelIn();
};

}  // namespace qx
