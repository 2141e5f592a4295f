#pragma once
// What the counter levels share: a count shown in a text, plus and minus keys that never go
// below zero, and a submit key that hands the count to the level.
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace qx {

class CounterLevel : public Component {
 public:
  Weak<Text> inputField;
  Weak<Button> plusButton, minusButton, submitButton;

  int currentCount() const { return _currentCount; }
  /// A value below 0 is ignored; any other is stored and shown.
  void setCurrentCount(int value);

  void OnStart() override;

  // The key handlers, also driven directly by tests.
  void OnPlus();
  void OnMinus();
  void OnSubmit();

 protected:
  virtual void Submitted(int count) = 0;
  /// Where the markers go: the count field.
  Vec2 AnswerPlace() const;
  /// Where a tick goes that must keep the picture above the count in view: right of the submit
  /// key (the count field without one).
  Vec2 BesideSubmit() const;
  void LockSubmit();
  static void BindCounter(Binder& b);

 private:
  int _currentCount = 0;
};

}  // namespace qx
