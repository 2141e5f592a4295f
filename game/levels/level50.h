#pragma once
#include "engine/scene/registry.h"
#include "engine/ui/button.h"

namespace qx {

struct Touch;

/// A room bigger than the screen: two fingers pinch it smaller (or spread it back) to find the
/// socks, and a tap on the socks answers.
class Level50 : public Component {
 public:
  Weak<Object> items;
  Weak<Button> socks;
  /// Where the tick shows once the socks are found (optional; else on the socks).
  Weak<Object> tickAt;

  static constexpr float scaleMin = 0.3f, scaleMax = 1.0f;
  /// Two fingers closer than this (canvas units, about a millimetre) count as one point: there is
  /// no distance to compare with yet.
  static constexpr float kMinStartDistance = 10.0f;

  void OnStart() override;
  void OnUpdate() override;
  /// One frame of the pinch with exactly these two touches (what OnUpdate does).
  void Pinch(const Touch& a, const Touch& b);
  /// `initial` times `ratio`, each axis clamped to scaleMin..scaleMax.
  static Vec2 ScaledBy(Vec2 initial, float ratio);
  static void Bind(Binder& b);

 private:
  float initialFingersDistance = 0;
  Vec2 initialScale{1, 1};
  bool found = false;
};

}  // namespace qx
