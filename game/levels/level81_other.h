#pragma once
#include "engine/ui/image.h"
#include "game/interaction/button_extended.h"
#include "game/interaction/trigger_emitter.h"
#include "game/levels/pull_gesture.h"

namespace qx {

class Level81_other : public Component {
 public:
  Weak<ButtonExtended> kibirtKutusu;  ///< the closed matchbox
  Weak<Image> bg;                     ///< the table; shows the open box once it is slid open
  SpriteRef kibritKutusuOpen;
  Weak<TriggerEmitter> kibrit;  ///< the match, hidden until the box is open
  SpriteRef kibritBurning;
  SpriteRef kibritSpent;  ///< the match once shaken out (optional)

  /// To the left, the way the drawer slides out, longer than a tenth of the screen.
  static bool SlidesOpen(Vec2 pull) {
    float angle = PullAngle(pull);
    return angle > -132 && angle < -45 && PullDistance(pull) > 0.1f;
  }
  Vec2 kiritKutusuVec() const { return kibirtKutusuPull.Vector(); }

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

 private:
  void OpenBox();
  void MatchTouched(Collider2D& other);
  /// The wick is lit: the match leaves the finger, is shaken out and dropped on the table.
  void PutMatchAway(Object& match);
  PullGesture kibirtKutusuPull;
  bool over = false;
};

}  // namespace qx
