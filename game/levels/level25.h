/*
 * The first detected shake opens the bottle and sends the cap flying, with the right answer two
 * seconds later; shaked makes further shakes do nothing.
 */
#pragma once
#include "engine/ui/image.h"
#include "game/levels/shake_detector.h"

namespace qx {

class Level25 : public Component {
 public:
  TemplateRef corr;
  Weak<Image> bottle;
  SpriteRef bottleOpen;
  Weak<Object> kapak;

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

  bool shaked = false;

 private:
  ShakeDetector detector{1.0f / 60.0f, 1.0f, 2.0f};
};

}  // namespace qx
