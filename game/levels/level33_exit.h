#pragma once
#include "game/interaction/draggable_item.h"
#include "game/interaction/trigger_emitter.h"

namespace qx {

/// The way out of the cat's room: the cat dragged into the open doorway is the right answer;
/// let go anywhere else, it walks back to its place.
class Level33_Exit : public Component {
 public:
  Weak<TriggerEmitter> doorway;
  Weak<DraggableItem> cat;

  void OnStart() override;
  static void Bind(Binder& b);

  bool escaped = false;

 private:
  void Escape();
  Vec2 home;
};

}  // namespace qx
