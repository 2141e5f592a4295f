#pragma once
// The level-complete screen: continue to the next level (or the rate prompt after the fourth) and
// a video icon for coins.
#include "engine/scene/registry.h"
#include "engine/ui/button.h"

namespace qx {

class NextLevelPanel : public Component {
 public:
  Weak<Button> nextButton, adIcon;
  /// Says that every level is done; shown only after the last level of the list.
  Weak<Object> allDone;
  void GoToNextLevel();
  void OnStart() override;
  static void Bind(Binder& b);
};

/// Plays the whoosh when the scene's artwork asks for it.
class NextLevelWhoosh : public Component {
 public:
  void PlayWoohs();
  static void Bind(Binder& b);
};

}  // namespace qx
