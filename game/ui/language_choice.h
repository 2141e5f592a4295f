#pragma once
// The language pair on the settings screen: English / Türkçe. A tap on the other language stores
// it, switches the table and the level list, and shows the screen again in its words.
#include "engine/scene/registry.h"
#include "engine/ui/button.h"

namespace qx {

class LanguageChoice : public Component {
 public:
  Weak<Button> englishButton, turkishButton;
  SpriteRef selectedSprite, unselectedSprite;

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  void Choose(int language);
  void ShowChoice();
};

}  // namespace qx
