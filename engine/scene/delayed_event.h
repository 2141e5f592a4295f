#pragma once
// Raises an event a set time after its object first becomes active: scenes use it to time a
// sound or a reveal without code of their own.
#include "engine/core/event.h"
#include "engine/scene/registry.h"

namespace qx {

class DelayedEvent : public Component {
 public:
  float delay = 0;  ///< seconds of game time after the first frame
  Event<> onElapsed;
  void OnStart() override;
  static void Bind(Binder& b);
};

}  // namespace qx
