#pragma once
// What the digit-pad levels share: ten digit keys that type into a text, a clear key and an OK key
// that compares the typed text with the level's answer.
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace qx {

class DigitPadLevel : public Component {
 public:
  Weak<Text> inputField;
  std::vector<Weak<Button>> numpadButtons;
  Weak<Button> clearButton, okButton;

  void OnStart() override;
  /// On a desktop the number keys type on the pad and Enter presses OK, as taps would.
  void OnUpdate() override;
  double NextDue() const override { return kNeverDue; }  // keys only

  // The key handlers, also driven directly by tests.
  void OnDigit(int digit);
  void OnClear();
  void OnOk();
  std::string Entry() const;

 protected:
  virtual std::string Answer() const = 0;
  /// A digit is added while the entry is shorter than this.
  virtual int MaxLength() const { return 5; }
  virtual bool ClickOnClear() const { return false; }
  virtual bool ClickOnOk() const { return false; }
  /// Runs after a clear has emptied the entry.
  virtual void Cleared() {}
  virtual void RightAnswer(Vec2 at) = 0;
  virtual void WrongAnswer(Vec2 at) = 0;

  static void BindPad(Binder& b);

 private:
  bool over_ = false;
};

}  // namespace qx
