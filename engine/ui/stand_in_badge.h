#pragma once
// The badge of a level that wants more fingers than a mouse has (two or three fingers, a pinch),
// naming the keys that stand in for them. From the first frame it would give the trick away, so
// it waits: with a mouse it shows once the player has tried the level for a while or got it
// wrong once; where the fingers are real (a phone) it never shows.
#include "engine/scene/registry.h"

namespace qx {

class StandInBadge : public Component {
 public:
  /// The badge (hidden in the scene file); shown by this component only.
  Weak<Object> badge;
  /// Seconds of trying before it shows by itself.
  float after = 20;

  void OnStart() override;
  void OnUpdate() override;
  double NextDue() const override;
  /// Shows the badge now, if this device has keys to stand in at all.
  void Reveal();
  bool revealed() const { return revealed_; }
  /// Reveals every badge of the engine's current scene (the level has seen a wrong answer).
  static void RevealInScene(Engine& engine);
  static void Bind(Binder& b);

 private:
  bool standIns_ = false, revealed_ = false;
  static constexpr float kPopSeconds = 0.25f;
  float tried_ = 0, popped_ = kPopSeconds;
  Vec2 fullScale_{1, 1};
};

}  // namespace qx
