/*
 * Feeds the digit pad base class through overrides: the expected answer, the length limit, the
 * click choices and the markers for a right or wrong entry.
 */
#pragma once
#include "game/levels/answer_markers.h"
#include "game/levels/digit_pad_level.h"

namespace qx {

class Level21 : public DigitPadLevel {
 public:
  std::string correctAnswer = "6";
  int maxLength = 5;
  TemplateRef correctIconPrefab, wrongIconPrefab;
  static void Bind(Binder& b);

 protected:
  // Reads the field on each call, so a value bound from the scene replaces "6".
  std::string Answer() const override { return correctAnswer; }
  int MaxLength() const override { return maxLength; }
  bool ClickOnClear() const override { return true; }
  bool ClickOnOk() const override { return true; }
  void RightAnswer(Vec2 at) override { RightAnswerAt(correctIconPrefab, at, object()); }
  void WrongAnswer(Vec2 at) override { WrongAnswerAt(wrongIconPrefab, at, object()); }
};

}  // namespace qx
