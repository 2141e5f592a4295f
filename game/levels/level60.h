/*
 * Samples the acceleration on each update and, at the first detected shake, sets the dice to six
 * and passes the level.
 */
#pragma once
#include <vector>

#include "engine/ui/image.h"
#include "game/levels/shake_detector.h"

namespace qx {

class Level60 : public Component {
 public:
  std::vector<Weak<Image>> zars;
  SpriteRef zar6;

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

  bool shaked = false;

 private:
  void Shaked();
  ShakeDetector detector{1.0f / 60.0f, 5.0f, 3.0f};
};

}  // namespace qx
