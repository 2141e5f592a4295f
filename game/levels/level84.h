/*
 * When anything enters gift's trigger, kid gets the kidHappy sprite and the correct marker follows
 * half a second later.
 */
#pragma once
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "game/interaction/trigger_emitter.h"

namespace qx {

class Level84 : public Component {
 public:
  Weak<Image> kid;
  SpriteRef kidHappy;
  Weak<TriggerEmitter> gift;

  void OnStart() override;
  static void Bind(Binder& b);
};

}  // namespace qx
