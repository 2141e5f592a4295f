#pragma once
// The bar above a level: settings, level selection and the shop.
#include "engine/ui/button.h"

namespace qx {

class TopPanel : public Component {
 public:
  /// watchAdButton opens the shop, where the coins are.
  Weak<Button> settingsButton, levelsButton, watchAdButton;

  void OnStart() override;
  static void Bind(Binder& b);
};

}  // namespace qx
