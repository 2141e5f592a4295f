#pragma once
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace qx {

class Level20 : public Component {
 public:
  TemplateRef corr;
  Weak<Text> question;
  /// Each counts once: it goes away when clicked.
  std::vector<Weak<Button>> blueButtons;
  /// A decoy that only clicks.
  Weak<Button> redButton;

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  void BlueClicked(const Weak<Button>& blue);
  std::string CountText(int left) const;
  int count = 6;
};

}  // namespace qx
