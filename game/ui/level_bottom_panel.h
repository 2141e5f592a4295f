#pragma once
// The bar under a level: hint, gift, video and skip buttons opening the level's pop-up panels;
// the hint button bounces every 60 s and the skip button every 120 s to catch a stuck player's eye.
#include "engine/ui/button.h"

namespace qx {

class LevelBottomPanel : public Component {
 public:
  Weak<Button> hintButton, giftButton, adButton, skipButton;

  /// Forever: wait `time` seconds, then bounce `t` (scale 1.15, four 0.25 s yoyo legs) without
  /// waiting for the bounce to end.
  TimedSequence BounceTransform(Weak<Object> t, float time);

  void OnCreate() override;
  static void Bind(Binder& b);
};

}  // namespace qx
