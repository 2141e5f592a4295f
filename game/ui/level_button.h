#pragma once
// One level of the level selection: its number and one of three looks (open, skipped, locked).
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qx {

class LevelPanel_LevelButton : public Component {
 public:
  Weak<Image> imageRenderer;
  SpriteRef enabledSprite, disabledSprite, skippedSprite;
  Weak<Object> skippedTextField;
  Weak<Text> levelTextField;
  Weak<Button> button;
  bool isEnabled = false;
  int level = 0;

  LevelPanel_LevelButton* Init(int levelIndex);
  void UpdateSelf();
  static void Bind(Binder& b);

 private:
  void Clicked();
  bool listening_ = false;
};

}  // namespace qx
