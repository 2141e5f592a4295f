#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "game/levels/level23_traffic.h"

namespace qx {

class Level23_red : public Component {
 public:
  TemplateRef corr;
  /// The cars that stop for the red light (optional).
  Weak<Level23_Traffic> traffic;
  /// Goes dark once the apple shows red, so the light plainly says stop (optional).
  Weak<Image> greenLamp;

  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

 private:
  bool over = false;
};

}  // namespace qx
