#pragma once
// A clickable element: a press and a release on it by the same pointer while interactable clicks.
// Its colour states tint its target graphic (the Image on the same object unless bound).
#include <set>

#include "engine/core/event.h"
#include "engine/scene/registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace qx {

class Button : public Component, public PointerHandler {
 public:
  bool interactable = true;
  Event<> onClick;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  /// Greyed and half transparent, so a locked button reads as locked.
  Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
  /// The element tinted by the colour states; the Image on the same object when not bound.
  Weak<Graphic> targetGraphic;

  static void Bind(Binder& b);

  /// `interactable` and every enclosing CanvasGroup allows interaction.
  bool IsInteractable() const;
  void SetInteractable(bool on) { interactable = on; }
  /// Raises onClick at once, whatever the state (code and QA use it).
  void OnClickInvoke() { onClick.Invoke(); }
  /// Held down by a pointer that is still over it.
  bool IsPressed() const;
  /// The colour of the current state (normal, pressed or disabled).
  Color CurrentTint() const;
  /// The bound target graphic, else the first Graphic on the same object.
  Graphic* TargetGraphic() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool HandlesPointerEvent(PointerEventType t) const override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;
  void OnPointerClick(PointerEventData& e) override;

 private:
  std::set<int> down_, inside_, armed_;  ///< pointer ids holding it / over it / whose release may click
};

}  // namespace qx
