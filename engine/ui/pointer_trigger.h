#pragma once
// Runs the entries configured in the scene on each pointer event. Its handlers are virtual so a
// subclass (a draggable item) can take over some events while the other entries keep working.
#include "engine/core/event.h"
#include "engine/scene/registry.h"
#include "engine/ui/pointer.h"

namespace qx {

/// A subclass that declares its own Bind calls PointerTrigger::Bind(b) first to keep the entries.
class PointerTrigger : public Component, public PointerHandler {
 public:
  Event<> pointerDown, pointerUp, pointerEnter, pointerExit, pointerClick, beginDrag, drag, endDrag;

  static void Bind(Binder& b);

  void OnPointerDown(PointerEventData&) override { pointerDown.Invoke(); }
  void OnPointerUp(PointerEventData&) override { pointerUp.Invoke(); }
  void OnPointerEnter(PointerEventData&) override { pointerEnter.Invoke(); }
  void OnPointerExit(PointerEventData&) override { pointerExit.Invoke(); }
  void OnPointerClick(PointerEventData&) override { pointerClick.Invoke(); }
  void OnBeginDrag(PointerEventData&) override { beginDrag.Invoke(); }
  void OnDrag(PointerEventData&) override { drag.Invoke(); }
  void OnEndDrag(PointerEventData&) override { endDrag.Invoke(); }
};

}  // namespace qx
