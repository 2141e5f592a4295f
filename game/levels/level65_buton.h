#pragma once
#include "engine/ui/button.h"

namespace qx {

/// Sits on the answer button itself, which covers the one spot that differs.
class Level65_Buton : public Component {
 public:
  /// Drawn around the spot once it is found.
  Weak<Object> circle;
  /// Where the tick stands, off both pictures; without it, at the spot.
  Weak<Object> tickSpot;

  void OnStart() override;
  static void Bind(Binder& b);
};

}  // namespace qx
