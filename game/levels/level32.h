/*
 * The first face-down frame sets over, which also silences the button's wrong answers.
 */
#pragma once
#include "engine/ui/button.h"

namespace qx {

class Level32 : public Component {
 public:
  Weak<Button> a;
  SpriteRef b;

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& binder);

  bool over = false;
};

}  // namespace qx
