/*
 * Gives the digit pad level its expected answer and its two markers.
 */
#pragma once
#include "game/levels/answer_markers.h"
#include "game/levels/digit_pad_level.h"

namespace qx {

class Level9 : public DigitPadLevel {
 public:
  // The markers come from these bound prefabs, not from the GameManager's.
  TemplateRef correctIconPrefab, wrongIconPrefab;
  // Binds the pad's fields too, through BindPad.
  static void Bind(Binder& b);

 protected:
  std::string Answer() const override { return "15"; }
  bool ClickOnClear() const override { return true; }
  void RightAnswer(Vec2 at) override { RightAnswerAt(correctIconPrefab, at, object()); }
  void WrongAnswer(Vec2 at) override { WrongAnswerAt(wrongIconPrefab, at, object()); }
};

}  // namespace qx
