#pragma once
#include "engine/ui/button.h"

namespace qx {

class Level74 : public Component {
 public:
  Weak<Button> btn;
  /// Why the answer is right, shown with the tick.
  Weak<Object> explainer;

  void OnStart() override;
  static void Bind(Binder& b);
};

}  // namespace qx
