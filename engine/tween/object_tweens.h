#pragma once
// Tweens of scene objects and UI colours. Each tween targets its object: it ends when the object
// is destroyed, and can be killed with Tweens().KillTarget(object).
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

/// Steps the global tween manager once per frame, after the every-frame callbacks.
class TweenSystem : public EngineSystem {
 public:
  void OnAnimate(Engine&, float scaledDt, float unscaledDt) override;
};

}  // namespace qx
