#pragma once
// The rate prompt after the fourth level: stars, a submit button, the store page for four stars
// or more, then the correct marker leads on to the fifth level.
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "engine/ui/button.h"

namespace qx {

class LevelRate : public Component {
 public:
  TemplateRef correctPrefab;
  Weak<Button> submitButton;
  std::vector<Weak<Button>> stars;
  SpriteRef starEmpty, starFull;
  int curStar = 0;
  /// Optional: shown once the rating is sent.
  Weak<Object> thanksText;
  /// Optional: goes on to the fifth level without a rating.
  Weak<Button> notNowButton;

  void Submit();
  void OnStart() override;
  static void Bind(Binder& b);

  /// The app's page in the store: the configured store address followed by the package.
  std::string StorePageUrl();

 private:
  void Choose(int star);
  bool submitted_ = false;
};

}  // namespace qx
