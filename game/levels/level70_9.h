#pragma once
#include "game/interaction/button_extended.h"

namespace qx {

/// On the figure itself: it points where the finger pulls it from the press point.
class Level70_9 : public Component {
 public:
  Weak<Object> canvas;  ///< parent of the correct marker

  /// The turn of a drag from the press point: counter-clockwise from rightward, -180..180, an
  /// exactly leftward drag counting as +180.
  static float DragAngle(Vec2 drag) { return SignedAngle({1, 0}, drag); }
  /// Whether that turn stands the 9 on its head (leftward, a little downward).
  static bool UpsideDown(float angle) { return angle > -185 && angle < -175; }

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

 private:
  Weak<ButtonExtended> btn;
  Vec2 dragStartPos;
  bool dragging = false;
  bool over = false;
};

}  // namespace qx
