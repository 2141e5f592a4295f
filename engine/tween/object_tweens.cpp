/*
 * Builds tweens that read and write one property of a scene object or graphic through a getter and
 * a setter. Plain moves hand both to the manager, while jumps and punches tween a progress from 0
 * to 1 and compute the property from it. Those two take their starting value in OnStart, which
 * runs after any delay and before the first value is applied. TweenSystem then drives the game's
 * manager with the frame's scaled and unscaled time.
 */
#include "engine/tween/object_tweens.h"

#include <numbers>

#include "engine/scene/engine.h"
#include "engine/ui/graphic.h"

namespace qx {

// The lambdas hold a raw pointer, so the token passed as target is what ends the tween before they
// could touch a destroyed object.
std::shared_ptr<ValueTween<Vec2>> DOMove(Object* o, Vec2 worldTo, float duration) {
  return Tweens(*o).To<Vec2>([o] { return o->Position(); }, [o](Vec2 v) { o->SetPosition(v); }, worldTo, duration,
                             o->Token());
}
std::shared_ptr<ValueTween<Vec2>> DOLocalMove(Object* o, Vec2 localTo, float duration) {
  return Tweens(*o).To<Vec2>([o] { return o->LocalPosition(); }, [o](Vec2 v) { o->SetLocalPosition(v); }, localTo,
                             duration, o->Token());
}
std::shared_ptr<ValueTween<Vec2>> DOAnchorPos(Object* o, Vec2 to, float duration) {
  return Tweens(*o).To<Vec2>([o] { return o->rect.anchoredPosition; }, [o](Vec2 v) { o->rect.anchoredPosition = v; },
                             to, duration, o->Token());
}
std::shared_ptr<ValueTween<Vec2>> DOScale(Object* o, Vec2 to, float duration) {
  return Tweens(*o).To<Vec2>([o] { return o->localScale; }, [o](Vec2 v) { o->localScale = v; }, to, duration,
                             o->Token());
}
std::shared_ptr<ValueTween<Vec2>> DOScale(Object* o, float to, float duration) {
  return DOScale(o, Vec2{to, to}, duration);
}
std::shared_ptr<ValueTween<float>> DORotate(Object* o, float degreesTo, float duration) {
  return Tweens(*o).To<float>([o] { return o->localRotation; }, [o](float v) { o->localRotation = v; }, degreesTo,
                              duration, o->Token());
}
// The lambdas hold the graphic, so the target is the graphic's own token rather than its object's.
std::shared_ptr<ValueTween<Color>> DOColor(Graphic* g, Color to, float duration) {
  return Tweens(g->object())
      .To<Color>([g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration, g->Token());
}
std::shared_ptr<ValueTween<float>> DOFade(Graphic* g, float alphaTo, float duration) {
  return Tweens(g->object())
      .To<float>([g] { return g->color.a; }, [g](float a) { g->color.a = a; }, alphaTo, duration, g->Token());
}

std::shared_ptr<ValueTween<float>> DOJump(Object* o, Vec2 worldTo, float height, float duration) {
  // Shared storage, because the step lambda and the OnStart lambda are separate copies and must
  // see the same starting point.
  auto from = std::make_shared<Vec2>();
  auto tween = Tweens(*o).Value<float>(
      0, 1, duration,
      [=](float p) {
        Vec2 at = *from + (worldTo - *from) * p;
        // The parabola is 0 at both ends and 1 at p = 0.5; with height 80, p = 0.25 lifts by 80 *
        // 4 * 0.25 * 0.75 = 60.
        at.y += height * 4 * p * (1 - p);
        o->SetPosition(at);
      },
      o->Token());
  tween->SetEase(Ease::Linear).OnStart([=] { *from = o->Position(); });
  return tween;
}

float PunchWave(float t, int swings) {
  // With 6 swings, t = 1/12 is the top of the first one: 1 * (1 - 1/12), about 0.92 of the full
  // amount.
  if (t <= 0 || t >= 1) return 0;
  return std::sin(float(swings) * std::numbers::pi_v<float> * t) * (1 - t);
}

namespace {

// One punch per object and kind at a time: the id names both.
template <class T>
std::shared_ptr<ValueTween<float>> Punch(Object* o, const char* kind, T amount, float duration, int swings,
                                         std::function<T()> get, std::function<void(T)> set) {
  const TweenId id(std::string(kind) + "@" + TweenId(o).ToString());
  TweenManager& tweens = Tweens(*o);
  // Completing the old punch applies PunchWave(1) = 0 and so restores its rest value before the
  // new one reads it. If x rests at 100 and is at 112 in mid-swing, it returns to 100 first;
  // otherwise 112 would become the new rest.
  tweens.KillById(id, true);
  auto rest = std::make_shared<T>();
  auto tween = tweens.Value<float>(
      0, 1, duration, [=](float p) { set(*rest + amount * PunchWave(p, swings)); }, o->Token());
  tween->SetEase(Ease::Linear).SetId(id).OnStart([=] { *rest = get(); });
  return tween;
}

}  // namespace

std::shared_ptr<ValueTween<float>> DOPunchAnchorPos(Object* o, Vec2 amount, float duration, int swings) {
  return Punch<Vec2>(
      o, "punch.pos", amount, duration, swings, [o] { return o->rect.anchoredPosition; },
      [o](Vec2 v) { o->rect.anchoredPosition = v; });
}
std::shared_ptr<ValueTween<float>> DOPunchRotation(Object* o, float degrees, float duration, int swings) {
  return Punch<float>(
      o, "punch.rot", degrees, duration, swings, [o] { return o->localRotation; },
      [o](float v) { o->localRotation = v; });
}
// The amount is added to the scale, not multiplied: 0.2 on a scale of 1 peaks near 1.18 with 6
// swings.
std::shared_ptr<ValueTween<float>> DOPunchScale(Object* o, Vec2 amount, float duration, int swings) {
  return Punch<Vec2>(
      o, "punch.scale", amount, duration, swings, [o] { return o->localScale; }, [o](Vec2 v) { o->localScale = v; });
}

void TweenSystem::OnAnimate(Engine& engine, float scaledDt, float unscaledDt) {
  Tweens(engine.context()).Advance(scaledDt, unscaledDt);
}

QX_SYSTEM(TweenSystem);

}  // namespace qx
