/*
 * Waits until the phone is held upside down, then runs the ending once, with gameEnd as the guard.
 */
#pragma once
#include "engine/ui/image.h"

namespace qx {

class Level19 : public Component {
 public:
  TemplateRef corr;
  Weak<Object> gozyasi;
  Weak<Image> baby;
  SpriteRef babySmiling;
  SoundRef smileSound;

  void OnUpdate() override;
  static void Bind(Binder& b);

  bool gameEnd = false;
};

}  // namespace qx
