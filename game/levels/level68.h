#pragma once
#include <string>
#include <vector>

#include "game/levels/letter_pad_level.h"

namespace qx {

class Level68 : public LetterPadLevel {
 public:
  int maxLength = 6;
  /// Shows the word to write backwards: the language's "lv60_word" (TAC in English).
  Weak<Text> wordLabel;
  /// A picture for each language's answer, tagged with it; only this answer's stays.
  std::vector<Weak<Object>> pictures;

  Level68() : LetterPadLevel("CAT") {}
  void OnStart() override;
  static void Bind(Binder& b);

  /// The word read from its end, letter by letter (a letter of several UTF-8 bytes stays whole).
  static std::string Backwards(const std::string& word);

 protected:
  void Typed(char letter) override;
  bool Clicks() const override { return true; }
  void Solved() override;
};

}  // namespace qx
