#pragma once
#include "game/interaction/button_extended.h"
#include "game/levels/pull_gesture.h"

namespace qx {

class Level66 : public Component {
 public:
  /// The wallet in the pocket; its object also has a button (off until it is out) and an animator.
  Weak<ButtonExtended> walletBtn;
  Weak<Object> newMoneys;  ///< the money on the counter, shown at the end
  Weak<Object> kid;        ///< the boy who gets the ice cream
  Weak<Object> iceCream;   ///< two scoops handed over once the money is taken, hidden until then

  /// Up and to the left, out of the pocket's opening, longer than 0.07 of the screen.
  static bool PullsOut(Vec2 pull) {
    float angle = PullAngle(pull);
    return angle > -90 && angle < -15 && PullDistance(pull) > 0.07f;
  }
  Vec2 walletHoldVector() const { return wallet.Vector(); }
  /// How far the wallet gives inside the pocket for a pull (viewport units): a share of the
  /// pull, no more than a finger's width, so it follows the finger but stays in.
  static Vec2 Give(Vec2 pull);

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

 private:
  void WalletOut();
  void Pay();
  /// The money goes into the stall and two scoops come back over the counter into the boy's hand.
  void Serve();
  /// While held and stuck: the wallet follows the finger a little and, pulled hard the wrong
  /// way, catches on the pocket's edge with a wiggle.
  void Answer(Object& w);
  PullGesture wallet;
  bool over = false;
  bool paid = false;
  bool held = false;    ///< the wallet was held last frame
  bool caught = false;  ///< it has wiggled for this pull; a pull back towards the press re-arms it
  Vec2 home;
};

}  // namespace qx
