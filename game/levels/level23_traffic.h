#pragma once
#include <vector>

#include "engine/scene/registry.h"

namespace qx {

/// The traffic under Level23_red's light: the cars drive past on a loop until Stop(), then each
/// brakes to its place in the queue before the light. A car already past the light hurries on,
/// comes round again and joins the back of the queue.
class Level23_Traffic : public Component {
 public:
  std::vector<Weak<Object>> cars;
  float speed = 420;                  ///< canvas units per second, leftwards
  float enterX = 700, leaveX = -700;  ///< anchored x where a car comes on and goes off
  float stopX = -60, gap = 270;       ///< anchored x of the first place in the queue, and the spacing

  void OnUpdate() override;
  /// The light shows red.
  void Stop();
  bool Stopping() const { return stopping; }
  static void Bind(Binder& b);

 private:
  /// Into the next place of the queue; `seconds` 0 keeps the driving speed at the start.
  void Brake(Object& car, float seconds = 0);
  /// A car coming round starts braking off screen, where its speed shows nobody.
  static constexpr float kRoundBrakeSeconds = 1.2f;
  /// How much faster than the traffic a car past the light leaves.
  static constexpr float kHurry = 3;

  bool stopping = false;
  int places = 0;                    ///< queue places given so far
  std::vector<Weak<Object>> around;  ///< past the light when it went red: they come round first
};

}  // namespace qx
