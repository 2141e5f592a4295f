/*
 * Pressing feb gives the right answer once; march and may answer wrong on each press.
 */
#pragma once
#include "engine/ui/button.h"

namespace qx {

class Level13 : public Component {
 public:
  TemplateRef wrong, corr;
  Weak<Button> march, feb, may;

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  bool over = false;
};

}  // namespace qx
