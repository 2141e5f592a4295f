#pragma once
#include "game/interaction/trigger_emitter.h"
#include "game/levels/digit_pad_level.h"

namespace qx {

class Level76 : public DigitPadLevel {
 public:
  int maxLength = 3;
  Weak<TriggerEmitter> minus;
  /// The entry's box: with the minus taken in, box and entry slide left into the minus's room.
  Weak<Object> display;

  void OnStart() override;
  static void Bind(Binder& b);

 protected:
  std::string Answer() const override { return "-999"; }
  int MaxLength() const override { return maxLength; }
  bool ClickOnClear() const override { return true; }
  bool ClickOnOk() const override { return true; }
  void Cleared() override;
  void RightAnswer(Vec2 at) override;
  void WrongAnswer(Vec2 at) override;

 private:
  void MinusTouching();
  void SlideEntry(bool left);
  Vec2 minusStartPos, displayHome, fieldHome;
};

}  // namespace qx
