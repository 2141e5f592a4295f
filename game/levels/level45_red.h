#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "engine/tween/animator.h"

namespace qx {

class Level45_red : public Component {
 public:
  Weak<Object> bull;
  /// Once the road is clear the horn plays "Calm" and the car "Drive" (optional).
  Weak<Animator> car, horn;

  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

 private:
  bool over = false;
};

}  // namespace qx
