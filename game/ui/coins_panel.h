#pragma once
// The coin counter: shows the balance and follows every change of it.
#include "engine/ui/text.h"

namespace qx {

class CoinsPanel : public Component {
 public:
  Weak<Text> coinsTextField;

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  void Show();
};

}  // namespace qx
