#pragma once
// Tweens of scene objects and UI colours. Each tween targets its object: it ends when the object
// is destroyed, and can be killed with Tweens(object).KillTarget(object).
#include <memory>

#include "engine/scene/engine.h"
#include "engine/tween/tween_manager.h"

namespace qx {

class Graphic;

std::shared_ptr<ValueTween<Vec2>> DOMove(Object* o, Vec2 worldTo, float duration);
std::shared_ptr<ValueTween<Vec2>> DOLocalMove(Object* o, Vec2 localTo, float duration);
/// Moves the rect transform's anchored position.
std::shared_ptr<ValueTween<Vec2>> DOAnchorPos(Object* o, Vec2 to, float duration);
std::shared_ptr<ValueTween<Vec2>> DOScale(Object* o, Vec2 to, float duration);
std::shared_ptr<ValueTween<Vec2>> DOScale(Object* o, float to, float duration);
std::shared_ptr<ValueTween<float>> DORotate(Object* o, float degreesTo, float duration);
std::shared_ptr<ValueTween<Color>> DOColor(Graphic* g, Color to, float duration);
std::shared_ptr<ValueTween<float>> DOFade(Graphic* g, float alphaTo, float duration);
/// A hop: the object moves from where it is when the tween starts to `worldTo` on an arc that
/// peaks `height` above the straight line halfway (a throw, a handing-over, a leap). The tween
/// runs progress 0..1; an ease on it shapes the travel along the arc.
std::shared_ptr<ValueTween<float>> DOJump(Object* o, Vec2 worldTo, float height, float duration);

/// The shape of a punch at normalised time t in 0..1: sin(swings * pi * t) * (1 - t). It starts
/// and ends at 0, first swings towards +1 and crosses 0 `swings` - 1 times in between, each
/// swing smaller than the one before.
float PunchWave(float t, int swings);

/// A punch: a swing away from where the object is when the tween starts, `swings` half-waves
/// that die out, ending exactly where it began (a rattle, a wiggle, a flicker). The start is
/// read when the punch starts; a punch of the same kind still running on the object is first
/// completed, so punches in a row never drift. The tween runs progress 0..1, linearly.
std::shared_ptr<ValueTween<float>> DOPunchAnchorPos(Object* o, Vec2 amount, float duration, int swings = 6);
std::shared_ptr<ValueTween<float>> DOPunchRotation(Object* o, float degrees, float duration, int swings = 6);
std::shared_ptr<ValueTween<float>> DOPunchScale(Object* o, Vec2 amount, float duration, int swings = 6);

/// Steps the game's tween manager once per frame, after the every-frame callbacks.
class TweenSystem : public EngineSystem {
 public:
  void OnAnimate(Engine&, float scaledDt, float unscaledDt) override;
  double NextDue(Engine& engine) override { return Tweens(engine.context()).AnyPlaying() ? 0 : kNeverDue; }
};

}  // namespace qx
