/*
 * Keeps a count that plus and minus keys change and a submit key passes on to the derived level.
 * Each change goes through setCurrentCount, which keeps the number and the shown text in step.
 * Judging the count and placing markers is left to the level's Submitted.
 */
#include "game/levels/counter_level.h"

#include <string>

#include "engine/ui/nope_wiggle.h"
#include "game/core/audio_manager.h"
#include "game/levels/answer_markers.h"

namespace qx {

void CounterLevel::setCurrentCount(int value) {
  // Minus at 0 asks for -1 and ends here, with number and text untouched.
  if (value < 0) return;
  _currentCount = value;
  if (auto* t = inputField.Get()) t->text = std::to_string(value);
}

void CounterLevel::OnStart() {
  // Also writes "0" over whatever text the scene gave the field.
  setCurrentCount(0);
  if (auto* b = plusButton.Get()) b->onClick.AddListener(this, [this] { OnPlus(); });
  if (auto* b = minusButton.Get()) b->onClick.AddListener(this, [this] { OnMinus(); });
  if (auto* b = submitButton.Get()) b->onClick.AddListener(this, [this] { OnSubmit(); });
}

void CounterLevel::OnPlus() {
  PlayClick(*this);
  setCurrentCount(currentCount() + 1);
}

void CounterLevel::OnMinus() {
  PlayClick(*this);
  // Nothing goes below zero: the key shrugs, where the scene lets it, so the tap is not lost.
  if (currentCount() == 0 && minusButton) NopeWiggle::PlayOn(minusButton->gameObject());
  setCurrentCount(currentCount() - 1);
}

void CounterLevel::OnSubmit() {
  PlayClick(*this);
  Submitted(currentCount());
}

Vec2 CounterLevel::AnswerPlace() const {
  Object* field = inputField ? inputField->gameObject() : gameObject();
  return field->Position();
}

// For a key whose right edge is at x = 500, the centre is 500 + 12 + 240 / 2 = 632, so the tick
// starts at 512.
Vec2 CounterLevel::BesideSubmit() const {
  // The tick is 240 wide.
  return submitButton ? RightOf(*submitButton->gameObject(), 240) : AnswerPlace();
}

// Stops presses of the key only; a direct call to OnSubmit still reaches Submitted.
void CounterLevel::LockSubmit() {
  if (auto* b = submitButton.Get()) b->interactable = false;
}

void CounterLevel::BindCounter(Binder& b) {
  b.Field("inputField", &CounterLevel::inputField)
      .Field("plusButton", &CounterLevel::plusButton)
      .Field("minusButton", &CounterLevel::minusButton)
      .Field("submitButton", &CounterLevel::submitButton);
}

}  // namespace qx
