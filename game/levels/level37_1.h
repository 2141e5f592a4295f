#pragma once
#include <memory>

#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace qx {

/// Sits on the text itself: held down for 2 s the text fades away; lifted early it turns black again.
class Level37_1 : public Component, public PointerHandler {
 public:
  void OnStart() override;
  bool HandlesPointerEvent(PointerEventType t) const override;
  void OnPointerDown(PointerEventData&) override;
  void OnPointerUp(PointerEventData&) override;
  static void Bind(Binder&) {}

 private:
  Weak<Text> t;
  std::shared_ptr<Tween> tw;
};

}  // namespace qx
