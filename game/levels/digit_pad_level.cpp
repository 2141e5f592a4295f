/*
 * Runs a digit pad: taps and desktop keys build up a text, and OK compares it with the level's
 * Answer. The entry lives in the inputField text itself, so without that field nothing can be
 * typed and Entry is empty. A right answer closes OK for good, while a wrong one leaves the entry
 * as it is for another try.
 */
#include "game/levels/digit_pad_level.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "game/core/audio_manager.h"
#include "game/core/video_card.h"
#include "game/ui/pop_up_panel.h"

namespace qx {

void DigitPadLevel::OnStart() {
  if (auto* b = clearButton.Get()) b->onClick.AddListener(this, [this] { OnClear(); });
  if (auto* b = okButton.Get()) b->onClick.AddListener(this, [this] { OnOk(); });
  // The index is the digit, so the order of numpadButtons matters: the key at index 7 types "7".
  for (int i = 0; i < int(numpadButtons.size()); ++i)
    if (auto* b = numpadButtons[i].Get()) b->onClick.AddListener(this, [this, i] { OnDigit(i); });
  if (numpadButtons.size() != 10)
    Log::Error(object().Path() + ": " + TypeName() + ".numpadButtons holds " + std::to_string(numpadButtons.size()) +
               " keys, expected the ten digits 0 to 9");
}

void DigitPadLevel::OnUpdate() {
  // Keys type on the pad only when nothing covers it.
  if (GetInput().keysDown.empty() || VideoCard::Showing(context()) || PopUpPanel::AnyOpen(*engine())) return;
  // Goes through the button rather than calling the handler, so a key that is disabled or hidden
  // refuses the keyboard too.
  auto press = [](const Weak<Button>& key) {
    if (auto* b = key.Get(); b && b->IsInteractable() && b->gameObject()->activeInHierarchy()) b->OnClickInvoke();
  };
  for (int code : GetInput().keysDown) {
    // The size test guards a short pad: with 8 keys, '9' gives index 9 and is ignored.
    if (code >= '0' && code <= '9' && code - '0' < int(numpadButtons.size()))
      press(numpadButtons[code - '0']);
    else if (code == '\r')
      press(okButton);
  }
}

std::string DigitPadLevel::Entry() const {
  auto* t = inputField.Get();
  return t ? t->text : std::string();
}

void DigitPadLevel::OnDigit(int digit) {
  PlayClick(*this);
  auto* t = inputField.Get();
  // With the default limit of 5, a sixth digit clicks but is not added.
  if (!t || int(t->text.size()) >= MaxLength()) return;
  t->text += char('0' + digit);
}

void DigitPadLevel::OnClear() {
  if (ClickOnClear()) PlayClick(*this);
  if (auto* t = inputField.Get()) t->text.clear();
  Cleared();
}

void DigitPadLevel::OnOk() {
  // Once answered, OK is dead: no sound either.
  if (over_) return;
  if (ClickOnOk()) PlayClick(*this);
  Object* field = inputField ? inputField->gameObject() : gameObject();
  Vec2 at = field->Position();
  // Compares text, not numbers: "040" does not match "40", and an empty entry counts as wrong
  // unless the answer is empty.
  if (Entry() == Answer()) {
    over_ = true;
    if (auto* b = okButton.Get()) b->interactable = false;
    RightAnswer(at);
  } else {
    WrongAnswer(at);
  }
}

void DigitPadLevel::BindPad(Binder& b) {
  b.Field("inputField", &DigitPadLevel::inputField)
      .Field("numpadButtons", &DigitPadLevel::numpadButtons)
      .Field("clearButton", &DigitPadLevel::clearButton)
      .Field("okButton", &DigitPadLevel::okButton);
}

}  // namespace qx
