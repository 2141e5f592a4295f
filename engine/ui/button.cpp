/*
 * Turns pointer events into clicks and a tint. Three sets of pointer ids carry the state between
 * events: a press arms its pointer, and the click handler uses that up and raises onClick if the
 * button is still interactable. The tint is worked out on demand from the same state.
 */
#include "engine/ui/button.h"

#include "engine/ui/canvas_group.h"

namespace qx {

QX_COMPONENT(Button);

void Button::Bind(Binder& b) {
  b.Field("interactable", &Button::interactable)
      .Field("onClick", &Button::onClick)
      .Field("normalColor", &Button::normalColor)
      .Field("pressedColor", &Button::pressedColor)
      .Field("disabledColor", &Button::disabledColor)
      .Field("targetGraphic", &Button::targetGraphic)
      .Method("OnClickInvoke", &Button::OnClickInvoke)
      .Method("SetInteractable", &Button::SetInteractable);
}

Graphic* Button::TargetGraphic() const {
  if (Graphic* g = targetGraphic.Get()) return g;
  return object().GetComponent<Graphic>();
}

bool Button::IsInteractable() const { return interactable && CanvasGroup::GroupInteractable(object()); }

bool Button::IsPressed() const {
  for (int id : down_)
    if (inside_.count(id)) return true;
  return false;
}

Color Button::CurrentTint() const {
  if (!IsInteractable()) return disabledColor;
  return IsPressed() ? pressedColor : normalColor;
}

void Button::OnEnable() {
  if (Graphic* g = TargetGraphic()) g->SetTintSource(this);
}

void Button::OnDisable() {
  // Forgets presses in progress, so one begun before the button was disabled cannot click after it
  // is enabled again.
  down_.clear();
  inside_.clear();
  armed_.clear();
}

void Button::OnDestroy() {
  if (Graphic* g = TargetGraphic(); g && g->TintSource() == this) g->SetTintSource(nullptr);
}

bool Button::HandlesPointerEvent(PointerEventType t) const {
  // Refusing drags lets the search for a drag handler go on to the button's ancestors, such as a
  // scrolling panel.
  return t != PointerEventType::BeginDrag && t != PointerEventType::Drag && t != PointerEventType::EndDrag;
}

void Button::OnPointerDown(PointerEventData& e) {
  inside_.insert(e.pointerId);
  if (!IsInteractable()) {
    // Drops an arming left by an earlier press that never became a click.
    armed_.erase(e.pointerId);
    return;
  }
  down_.insert(e.pointerId);
  armed_.insert(e.pointerId);
}

// armed_ stays, because EventSystem delivers the click after the up.
void Button::OnPointerUp(PointerEventData& e) { down_.erase(e.pointerId); }

void Button::OnPointerEnter(PointerEventData& e) { inside_.insert(e.pointerId); }

void Button::OnPointerExit(PointerEventData& e) { inside_.erase(e.pointerId); }

void Button::OnPointerClick(PointerEventData& e) {
  // The press was taken while interactable and the release still is.
  bool armed = armed_.erase(e.pointerId) > 0;
  if (armed && IsInteractable()) onClick.Invoke();
}

}  // namespace qx
