/*
 * Sets up a letter pad whose answer is CAT, with typing capped at maxLength letters.
 */
#pragma once
#include "game/levels/letter_pad_level.h"

namespace qx {

class Level68 : public LetterPadLevel {
 public:
  int maxLength = 6;
  Level68() : LetterPadLevel("CAT") {}
  static void Bind(Binder& b);

 protected:
  void Typed(char letter) override;
  bool Clicks() const override { return true; }
};

}  // namespace qx
