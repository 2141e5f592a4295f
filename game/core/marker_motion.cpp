/*
 * Starts a marker's entrance tween and its closing fade together in OnStart, the fade timed from
 * the lifetime held by the AutoDestroySelf on the same object.
 */
#include "game/core/marker_motion.h"

#include "engine/tween/object_tweens.h"
#include "engine/ui/image.h"
#include "game/core/auto_destroy_self.h"

namespace qx {

void MarkerMotion::OnStart() {
  Object* o = gameObject();
  if (style == Style::PopIn) {
    o->localScale = {0.2f, 0.2f};
    DOScale(o, 1.0f, duration)->SetEase(Ease::OutBack, 2.0f);
  } else {
    // Four legs of a quarter each fill the duration, and the even count ends where the marker
    // began.
    DOLocalMove(o, o->LocalPosition() + Vec2{24, 0}, duration / 4)->SetEase(Ease::InOutSine).SetLoops(4, LoopType::Yoyo);
  }
  // Fade the picture out over the last fifth of the marker's life.
  if (auto* life = o->GetComponent<AutoDestroySelf>()) {
    // With t = 1 the fade waits 0.8 s and runs 0.2 s; without AutoDestroySelf nothing fades.
    float t = life->afterFinalValue();
    for (auto* img : o->GetComponentsInChildren<Image>())
      DOFade(img, 0, t * 0.2f)->SetDelay(t * 0.8f).SetEase(Ease::Linear);
  }
}

void MarkerMotion::Bind(Binder& b) {
  b.Field("style", &MarkerMotion::style).Field("duration", &MarkerMotion::duration);
}

QX_COMPONENT(MarkerMotion);

}  // namespace qx
