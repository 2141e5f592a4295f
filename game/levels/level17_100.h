#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace qx {

class Level17_100 : public Component {
 public:
  /// The empty slot after the number; hiding it also removes the only area the donut can meet.
  Weak<Object> stuff;
  TemplateRef corr;
  Weak<Object> parent;

  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);
};

}  // namespace qx
