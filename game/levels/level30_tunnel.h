#pragma once
#include "engine/scene/registry.h"

namespace qx {

/// The tunnel's mouth: a truck taller than the opening stops at it instead of driving in.
class Level30_Tunnel : public Component {
 public:
  Weak<Object> truck;
  /// The opening; its edge on the truck's side is where a tall truck stops.
  Weak<Object> mouth;

  void OnStart() override;
  void OnLateUpdate() override;
  static void Bind(Binder& b);

 private:
  bool bumped = false;     ///< a wrong marker shown for this drag
  bool fromRight = false;  ///< the truck starts right of the mouth
};

}  // namespace qx
