/*
 * Hands the base pad the answer "G" and makes each typed letter the whole input.
 */
#pragma once
#include "game/levels/letter_pad_level.h"

namespace qx {

class Level54 : public LetterPadLevel {
 public:
  Level54() : LetterPadLevel("G") {}
  static void Bind(Binder& b) { BindPad(b); }

 protected:
  void Typed(char letter) override { setInput(std::string(1, letter)); }
};

}  // namespace qx
