#pragma once
// Press, release and enter of an interface element as events, for hold-to-act controls. Each
// finger's press gives one press and one release; the release reaches this element wherever the
// finger is lifted.
#include <set>

#include "engine/core/event.h"
#include "engine/scene/registry.h"
#include "engine/ui/pointer.h"
#include "game/interaction/relay_events.h"

namespace qx {

class ButtonExtended : public Component, public PointerHandler {
 public:
  Event<> onPress;
  Event<> onRelease;
  Event<> onEnter;
  PointerEvent onPressExtended;
  PointerEvent onReleaseExtended;

  static void Bind(Binder& b);

  /// Fingers that pressed this element and have not been released.
  const std::set<int>& HeldPointers() const { return held_; }

  bool HandlesPointerEvent(PointerEventType t) const override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnDisable() override;

 private:
  std::set<int> held_;
};

}  // namespace qx
