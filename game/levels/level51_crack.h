#pragma once
#include "engine/scene/registry.h"

namespace qx {

/// The crack in Level51's bridge: while a finger rests on it, its box collider is off and the car
/// rolls over it, and `held` (a finger on the crack, optional) shows that it is held.
class Level51_Crack : public Component {
 public:
  Weak<Object> held;

  void OnStart() override;
  static void Bind(Binder& b) { b.Field("held", &Level51_Crack::held); }
};

}  // namespace qx
