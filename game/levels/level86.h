#pragma once
#include <vector>

#include "engine/scene/registry.h"
#include "game/interaction/trigger_emitter.h"

namespace qx {

/// The man dragged to safety while the zombies close in, but only while he is dragged.
class Level86 : public Component {
 public:
  /// How fast a zombie closes the gap: the part it closes in a frame of dt seconds is
  /// 1 - e^(-zombieSpeed * dt), so the chase looks the same at any frame rate.
  float zombieSpeed = 200;
  Weak<TriggerEmitter> guy;
  std::vector<Weak<Object>> zombies;
  std::vector<Vec2> zombieStartPoses;
  Vec2 guyStartPos;

  /// Where a zombie at `zombie` stands after `dt` seconds chasing a man at `man`: nearer by a
  /// part of the gap below 1, so it never steps past him.
  static Vec2 ChaseStep(Vec2 zombie, Vec2 man, float rate, float dt);

  void OnStart() override;
  void OnUpdate() override;
  /// Everyone back at the start.
  void Res();
  static void Bind(Binder& b);

 private:
  void GoIn(Object& man, Object& house);
  void Touched(Collider2D& other);

  bool dragging = false;
  bool safe = false;
};

}  // namespace qx
