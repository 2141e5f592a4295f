#pragma once
// The root of a marker template: removes itself after its lifetime, then raises OnDestroyedEvent.
// The correct marker's end is what moves the game on.
#include <functional>

#include "engine/core/event.h"
#include "engine/scene/registry.h"

namespace qx {

class AutoDestroySelf : public Component {
 public:
  bool fetchTimeFromConstants = false;
  float afterSeconds = 3;
  Event<> OnDestroyedEvent;

  float afterFinalValue() const;
  /// The game manager's LevelPassed runs when the marker ends.
  AutoDestroySelf* WinOnDestroyed();
  AutoDestroySelf* OnDestroyed(std::function<void()> action);
  /// Takes effect only before the marker's first frame.
  AutoDestroySelf* SetTime(float time);

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  bool ended_ = false;
};

}  // namespace qx
