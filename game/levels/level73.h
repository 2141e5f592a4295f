#pragma once
#include "game/interaction/button_extended.h"
#include "game/levels/pull_gesture.h"

namespace qx {

class Level73 : public Component {
 public:
  Weak<Object> mouse;  ///< runs off to its hole at the end
  Weak<ButtonExtended> carpet;
  Weak<Object> initial, final;  ///< the room before and after the pull

  /// A pull within 20° of straight down, longer than a tenth of the screen.
  static bool Pulls(Vec2 pull) {
    float angle = PullAngle(pull);
    return (angle < -160 || angle > 160) && PullDistance(pull) > 0.1f;
  }
  Vec2 walletHoldVector() const { return carpetPull.Vector(); }

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

 private:
  void PullAway();
  PullGesture carpetPull;
  bool over = false;
};

}  // namespace qx
