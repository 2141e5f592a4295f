#pragma once
#include "engine/scene/registry.h"

namespace qx {

class Collider2D;

/// The car on Level51's bridge: a tap sends it across in 3 s; meeting the crack breaks the bridge,
/// and the wrong marker's end rebuilds the puzzle.
class Level51_car : public Component {
 public:
  Weak<Object> bridge;
  Weak<Object> broken;

  static constexpr float kArrivalX = 375, kDriveSeconds = 3;
  static constexpr float kFallDepth = 520, kFallSeconds = 0.8f;

  void OnStart() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

 private:
  void Fall();
  bool crashed = false;
};

}  // namespace qx
