/*
 * The bottle's first trigger contact swaps the crying baby for the happy one; fed ignores later
 * contacts.
 */
#pragma once
#include "engine/scene/registry.h"
#include "game/interaction/trigger_emitter.h"

namespace qx {

class Level75 : public Component {
 public:
  Weak<Object> babyCry, babyHappy;
  Weak<TriggerEmitter> i;

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  void Feed(Object& bottle);
  bool fed = false;
};

}  // namespace qx
