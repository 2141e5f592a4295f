#pragma once
#include <cmath>

#include "game/interaction/button_extended.h"

namespace qx {

/// On the figure itself: it points where the finger pulls it from the press point.
class Level70_9 : public Component {
 public:
  Weak<Object> canvas;  ///< parent of the correct marker

  /// The turn of a drag from the press point: counter-clockwise from rightward, -180..180, an
  /// exactly leftward drag counting as +180.
  static float DragAngle(Vec2 drag) { return SignedAngle({1, 0}, drag); }
  /// Whether that turn stands the 9 on its head: within 5 degrees of straight left, from above
  /// or below (a 6 is a 6 whichever way round the finger came).
  static bool UpsideDown(float angle) { return std::fabs(angle) > 175; }
  /// Whether a swing from one frame's turn to the next passes the 9 through standing on its
  /// head, also when a fast finger jumps over that band between two frames. The swing goes the
  /// shorter way round; a jump of half a turn has no shorter way and counts for nothing.
  static bool SwingsUpsideDown(float from, float to);

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

 private:
  Weak<ButtonExtended> btn;
  Vec2 dragStartPos;
  bool dragging = false;
  bool over = false;
  float lastAngle = 0;
  bool lastFar = false;  ///< the finger was a swing's radius from its press point last frame
};

}  // namespace qx
