#pragma once
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace qx {

/// Three colour questions in a row; any wrong tap starts over from the first.
class Level79 : public Component {
 public:
  Weak<Text> questionField;
  /// Three per stage: 0..2 in stage one, 3..5 in stage two, 6..8 in stage three.
  std::vector<Weak<Button>> buttons;
  /// The stages' button groups; only the current one is shown.
  std::vector<Weak<Object>> stages;

  /// The question of each stage, in the player's language.
  std::string StageText(int stage) const;
  static constexpr int rightButton[3] = {0, 5, 6};

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  void ShowStage(int stage);
  void Solved();
  void Wrong(Button& sender);
  void Click();
  bool over = false;
};

/// Marks the colour items of a stage; it has no behaviour of its own.
class Level79_Items : public Component {};

}  // namespace qx
