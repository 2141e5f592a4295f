#pragma once
#include <array>
#include <vector>

#include "engine/ui/button.h"

namespace qx {

/// Marks the cells of the grid; it has nothing to do.
class Level53_button : public Component {};

class Level53 : public Component {
 public:
  /// The 25 cells in reading order: cell i sits in row i / 5 and column i % 5.
  std::vector<Weak<Button>> buttons;
  SpriteRef white, yellow;
  Weak<Button> submit;

  static constexpr int size = 5;
  static constexpr std::array<int, size> rowCounts = {2, 4, 2, 3, 3};
  static constexpr std::array<int, size> columnCounts = {3, 4, 4, 1, 2};

  void OnStart() override;
  static void Bind(Binder& b);

  void SetButtonState(int button, bool state);
  bool CheckGameOver() const;
  /// Whether the lit cells (25, in reading order) give every row and column its count.
  static bool CountsMatch(const std::vector<bool>& on);

 private:
  void Submit();
  std::vector<bool> buttonStates;
  bool over = false;
};

}  // namespace qx
