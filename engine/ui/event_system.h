#pragma once
// Routes touches to the UI: raycasts the canvas at each press, then delivers press, release,
// click, enter/exit and drag events per pointer (several fingers at once).
#include <map>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/engine.h"
#include "engine/ui/pointer.h"

namespace qx {

class EventSystem : public EngineSystem {
 public:
  /// Canvas units a pressed pointer must travel before a drag begins.
  static constexpr float kDragThreshold = 10;

  /// The engine's event system.
  static EventSystem* Of(Engine& e) { return e.GetSystem<EventSystem>(); }
  /// Objects of the engine's tree whose raycast-target graphics contain `world`, topmost first
  /// (drawing order: tree order, later siblings and children on top; persistent objects over the
  /// scene).
  static std::vector<Object*> RaycastAll(Engine& e, Vec2 world);
  /// The topmost hit or nullptr.
  static Object* Raycast(Engine& e, Vec2 world);
  /// Whether the pointer (finger 0 also when only hovering as a mouse) is over a raycast target.
  static bool IsPointerOverUI(Engine& e, int fingerId = 0);
  /// The object that received the press of this pointer, while it is held.
  Object* PressedObject(int fingerId) const;

  void OnInput(Engine& e) override;
  void OnSceneUnloading(Engine&) override;

 private:
  struct PointerState {
    PointerEventData data;
    Weak<Object> press;                 ///< object whose handlers got the press
    Weak<Object> drag;                  ///< object whose handlers take the drag
    Weak<Object> enter;                 ///< topmost hit under the pointer
    std::vector<Weak<Object>> hovered;  ///< objects that got an enter and no exit yet
    bool eligibleForClick = false;
    bool stale = false;  ///< the scene went away during a handler: stop delivering
  };
  using State = std::shared_ptr<PointerState>;
  void Press(const State& s, int fingerId, Vec2 pos);
  void Move(const State& s, Vec2 pos, Vec2 delta);
  void Release(const State& s, bool canceled);
  void UpdateHover(const State& s, Object* hit);

  std::map<int, State> pointers_;
  std::vector<int> seenLastFrame_;
};

}  // namespace qx
