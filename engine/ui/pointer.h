#pragma once
// Pointer events of the UI canvas: the data a handler receives and the handler interface that
// components mix in beside Component.
#include "engine/core/math.h"

namespace qx {

class Object;

/// One pointer (finger) as the event system sees it. The pointers are valid during the call only.
struct PointerEventData {
  int pointerId = 0;
  Vec2 position;                   ///< canvas units, y up
  Vec2 pressPosition;              ///< where the pointer went down
  Vec2 delta;                      ///< movement since the last frame
  Object* pointerPress = nullptr;  ///< object whose handlers received the press
  Object* pointerEnter = nullptr;  ///< topmost raycast target under the pointer
  bool dragging = false;
  bool used = false;  ///< a handler may mark the event as taken care of
  void Use() { used = true; }
};

enum class PointerEventType { Down, Up, Enter, Exit, Click, BeginDrag, Drag, EndDrag };

/// Mixin for components that receive pointer events: `class Foo : public Component, public PointerHandler`.
/// The event system delivers each event to every active handler on the first object, walking up from
/// the object under the pointer, that handles that kind of event.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  /// Kinds of events this handler takes; others pass on to the parents.
  virtual bool HandlesPointerEvent(PointerEventType) const { return true; }
  virtual void OnPointerDown(PointerEventData&) {}
  virtual void OnPointerUp(PointerEventData&) {}
  virtual void OnPointerEnter(PointerEventData&) {}
  virtual void OnPointerExit(PointerEventData&) {}
  virtual void OnPointerClick(PointerEventData&) {}
  virtual void OnBeginDrag(PointerEventData&) {}
  virtual void OnDrag(PointerEventData&) {}
  virtual void OnEndDrag(PointerEventData&) {}
};

}  // namespace qx
