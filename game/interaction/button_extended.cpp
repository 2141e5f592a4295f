#include "game/interaction/button_extended.h"

namespace qx {

QX_COMPONENT(ButtonExtended);

void ButtonExtended::Bind(Binder& b) {
  b.Field("onPress", &ButtonExtended::onPress)
      .Field("onRelease", &ButtonExtended::onRelease)
      .Field("onEnter", &ButtonExtended::onEnter)
      .Field("onPressExtended", &ButtonExtended::onPressExtended)
      .Field("onReleaseExtended", &ButtonExtended::onReleaseExtended);
}

bool ButtonExtended::HandlesPointerEvent(PointerEventType t) const {
  return t == PointerEventType::Down || t == PointerEventType::Up || t == PointerEventType::Enter;
}

void ButtonExtended::OnPointerDown(PointerEventData& e) {
  if (!held_.insert(e.pointerId).second) return;
  onPress.Invoke();
  onPressExtended.Invoke(e);
}

void ButtonExtended::OnPointerUp(PointerEventData& e) {
  if (held_.erase(e.pointerId) == 0) return;
  onRelease.Invoke();
  onReleaseExtended.Invoke(e);
}

void ButtonExtended::OnPointerEnter(PointerEventData&) { onEnter.Invoke(); }

// A disabled element gets no release, so a finger held across the switch must not block its
// next press.
void ButtonExtended::OnDisable() { held_.clear(); }

}  // namespace qx
