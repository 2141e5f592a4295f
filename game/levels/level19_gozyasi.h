/*
 * Scrolls its RawImage by speed texture units per second, scaled by deltaTime to suit any frame
 * rate.
 */
#pragma once
#include "engine/ui/raw_image.h"

namespace qx {

class Level19_gozyasi : public Component {
 public:
  float speed = 1.0f;

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

 private:
  Weak<RawImage> rawImage;
};

}  // namespace qx
