#pragma once
#include <array>
#include <vector>

#include "engine/ui/button.h"

namespace qx {

class Level80_new : public Component {
 public:
  std::vector<Weak<Button>> sticks;

  /// Stick i stays in the answer where this is true; the other six are taken away.
  static constexpr std::array<bool, 15> pattern = {true, false, false, true,  false, true, true, true,
                                                   true, false, false, false, true,  true, true};
  static constexpr int takes = 6;

  void OnStart() override;
  static void Bind(Binder& b);

  /// Shown exactly where the pattern keeps a stick, hidden exactly where it takes one.
  bool IsCompleted() const;
  /// The same check on the sticks' shown flags (15 of them).
  static bool MatchesPattern(const std::vector<bool>& shown);

 private:
  void Taken(int i);
  void Dis();
  void Res();
  int count = 0;
};

}  // namespace qx
