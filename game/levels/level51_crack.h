#pragma once
#include "engine/scene/registry.h"

namespace qx {

/// The crack in Level51's bridge: while a finger rests on it, its box collider is off and the car
/// rolls over it.
class Level51_Crack : public Component {
 public:
  void OnStart() override;
  static void Bind(Binder&) {}
};

}  // namespace qx
