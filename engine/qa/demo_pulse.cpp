// DemoPulse: makes its object breathe (a yoyo scale tween) so the demo start screen shows a tween
// that QA scripts can check. Scene fields: scale (peak), duration (seconds per half beat).
#include "engine/scene/registry.h"
#include "engine/tween/object_tweens.h"

namespace qx {

class DemoPulse : public Component {
 public:
  float scale = 1.08f;
  float duration = 0.6f;

  static void Bind(Binder& b) { b.Field("scale", &DemoPulse::scale).Field("duration", &DemoPulse::duration); }

  void OnStart() override {
    DOScale(gameObject(), scale, duration)->SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  }
};
QX_COMPONENT(DemoPulse);

}  // namespace qx
