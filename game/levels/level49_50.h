#pragma once
#include <string>

#include "engine/ui/text.h"

namespace qx {

/// The sum "1000 + 50 = N50" that is one number short (N = level number + 10).
class Level49_Equation : public Component {
 public:
  void OnStart() override;
  static void Bind(Binder&) {}
};

/// The level number in the title, which the player can pick up and drop into the sum.
class Level49_50 : public Component {
 public:
  Weak<Text> q;
  Weak<Text> title;  ///< "Level", right-aligned to make room for the number beside it

  void OnStart() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

 private:
  bool over = false;
};

/// The two texts of the level for a zero-based level index: the short sum and the sum with the
/// level number dropped in, true for every index.
std::string Level49ShortSum(int levelIndex);
std::string Level49FullSum(int levelIndex);

}  // namespace qx
