#pragma once
#include "game/levels/digit_pad_level.h"

namespace qx {

class Level1 : public DigitPadLevel {
 public:
  /// Hidden scene objects cloned as the markers; the level removes them after 1 s itself.
  Weak<Object> correctIconPrefab, wrongIconPrefab;
  static void Bind(Binder& b);

 protected:
  std::string Answer() const override { return "40"; }
  void RightAnswer(Vec2 at) override;
  void WrongAnswer(Vec2 at) override;

 private:
  Object* CloneIcon(const Weak<Object>& original, Vec2 at);
};

}  // namespace qx
