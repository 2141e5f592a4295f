#pragma once
// The root of a marker template: removes itself after its lifetime, then raises OnDestroyedEvent.
// The correct marker's end is what moves the game on.
#include <functional>

#include "engine/core/event.h"
#include "engine/scene/registry.h"

namespace qx {

/// Which answer a marker shows; byName reads it from the object's name ("CorrectMarker", "WrongMarker").
enum class MarkerKind { byName, correct, wrong };

class AutoDestroySelf : public Component {
 public:
  bool fetchTimeFromConstants = false;
  float afterSeconds = 3;
  Event<> OnDestroyedEvent;
  MarkerKind kind = MarkerKind::byName;

  float afterFinalValue() const;
  /// The game manager's LevelPassed runs when the marker ends.
  AutoDestroySelf* WinOnDestroyed();
  AutoDestroySelf* OnDestroyed(std::function<void()> action);
  /// Takes effect only before the marker's first frame.
  AutoDestroySelf* SetTime(float time);
  /// correct or wrong (byName when neither the field nor the name tells).
  MarkerKind Kind() const;
  /// Lifetime over: destruction requested and the event raised.
  bool ended() const { return ended_; }
  /// Ends the marker now without raising the event: what it would have put back is moot.
  void Dismiss();

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  bool ended_ = false;
};

}  // namespace qx

QX_ENUM_NAMES(qx::MarkerKind, "byName", "correct", "wrong");
