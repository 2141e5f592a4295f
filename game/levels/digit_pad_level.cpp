#include "game/levels/digit_pad_level.h"

#include "engine/core/log.h"
#include "game/core/audio_manager.h"

namespace qx {

namespace {
void Click() {
  if (auto* am = AudioManager::instance.Get()) am->PlaySound(SoundType::buttonClick);
}
}  // namespace

void DigitPadLevel::OnStart() {
  if (auto* b = clearButton.Get()) b->onClick.AddListener(this, [this] { OnClear(); });
  if (auto* b = okButton.Get()) b->onClick.AddListener(this, [this] { OnOk(); });
  for (int i = 0; i < int(numpadButtons.size()); ++i)
    if (auto* b = numpadButtons[i].Get()) b->onClick.AddListener(this, [this, i] { OnDigit(i); });
  if (numpadButtons.size() != 10)
    Log::Error(object().Path() + ": " + TypeName() + ".numpadButtons holds " + std::to_string(numpadButtons.size()) +
               " keys, expected the ten digits 0 to 9");
}

std::string DigitPadLevel::Entry() const {
  auto* t = inputField.Get();
  return t ? t->text : std::string();
}

void DigitPadLevel::OnDigit(int digit) {
  Click();
  auto* t = inputField.Get();
  if (!t || int(t->text.size()) >= MaxLength()) return;
  t->text += char('0' + digit);
}

void DigitPadLevel::OnClear() {
  if (ClickOnClear()) Click();
  if (auto* t = inputField.Get()) t->text.clear();
  Cleared();
}

void DigitPadLevel::OnOk() {
  // Once answered, OK is dead: no sound either.
  if (over_) return;
  if (ClickOnOk()) Click();
  Object* field = inputField ? inputField->gameObject() : gameObject();
  Vec2 at = field->Position();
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
