/*
 * Feeds each frame's acceleration to a shake detector; the first shake latches a flag, swaps the
 * sprite and shows the button that answers.
 */
#pragma once
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/levels/shake_detector.h"

namespace qx {

class Level43 : public Component {
 public:
  Weak<Image> b;
  SpriteRef broke;
  Weak<Button> btn;

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

  bool shaked = false;

 private:
  void Shaked();
  ShakeDetector detector{1.0f / 60.0f, 5.0f, 3.0f};
};

}  // namespace qx
