/*
 * Starts tweens on scene objects and graphics by handing the shared manager a getter, a setter and
 * an end value. The closures hold raw pointers, which is why the object's liveness token goes
 * along: the tween checks it before it reads or writes. The start value is read when the tween
 * starts, not when it is created. A system steps the manager with both the scaled and the real
 * frame time.
 */
#include "engine/tween/object_tweens.h"

#include "engine/scene/engine.h"
#include "engine/ui/graphic.h"

namespace qx {

// The object must not be null, as its token is taken right here.
std::shared_ptr<ValueTween<Vec2>> DOMove(Object* o, Vec2 worldTo, float duration) {
  return Tweens().To<Vec2>([o] { return o->Position(); }, [o](Vec2 v) { o->SetPosition(v); }, worldTo, duration,
                           o->Token());
}
std::shared_ptr<ValueTween<Vec2>> DOLocalMove(Object* o, Vec2 localTo, float duration) {
  return Tweens().To<Vec2>([o] { return o->LocalPosition(); }, [o](Vec2 v) { o->SetLocalPosition(v); }, localTo,
                           duration, o->Token());
}
std::shared_ptr<ValueTween<Vec2>> DOAnchorPos(Object* o, Vec2 to, float duration) {
  return Tweens().To<Vec2>([o] { return o->rect.anchoredPosition; }, [o](Vec2 v) { o->rect.anchoredPosition = v; },
                           to, duration, o->Token());
}
std::shared_ptr<ValueTween<Vec2>> DOScale(Object* o, Vec2 to, float duration) {
  return Tweens().To<Vec2>([o] { return o->localScale; }, [o](Vec2 v) { o->localScale = v; }, to, duration,
                           o->Token());
}
std::shared_ptr<ValueTween<Vec2>> DOScale(Object* o, float to, float duration) { return DOScale(o, Vec2{to, to}, duration); }
// Plain interpolation of the number, with no shortest way round: from 350 to 10 it turns back
// through 340 degrees.
std::shared_ptr<ValueTween<float>> DORotate(Object* o, float degreesTo, float duration) {
  return Tweens().To<float>([o] { return o->localRotation; }, [o](float v) { o->localRotation = v; }, degreesTo,
                            duration, o->Token());
}
std::shared_ptr<ValueTween<Color>> DOColor(Graphic* g, Color to, float duration) {
  return Tweens().To<Color>([g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration, g->Token());
}
// Writes the alpha channel alone, so a running fade leaves red, green and blue to other code.
// DOColor writes all four.
std::shared_ptr<ValueTween<float>> DOFade(Graphic* g, float alphaTo, float duration) {
  return Tweens().To<float>([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alphaTo, duration,
                            g->Token());
}

void TweenSystem::OnAnimate(Engine&, float scaledDt, float unscaledDt) { Tweens().Advance(scaledDt, unscaledDt); }

QX_SYSTEM(TweenSystem);

}  // namespace qx
