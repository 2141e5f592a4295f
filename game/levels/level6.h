#pragma once
#include <vector>

#include "engine/ui/button.h"

namespace qx {

class Level6 : public Component {
 public:
  TemplateRef correctprefab, wrongprefab;
  /// The order badges, first to fourth, hidden until given.
  std::vector<Weak<Object>> numbers;
  Weak<Button> fil, agac, fare, aslan, submit;

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  void Picked(int& sel, const Weak<Button>& picture);
  void Submit();
  int filSel = -1, agacSel = -1, fareSel = -1, aslanSel = -1;
  int lastNum = 0;
};

}  // namespace qx
