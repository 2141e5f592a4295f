/*
 * Runs a letter pad whose entry is held in _input and mirrored in a text. A letter key only
 * reports its capital to the level's Typed, which decides how the entry changes; submit compares
 * the entry with correctValue and puts up the tick or cross. After a right answer submit judges
 * nothing more.
 */
#include "game/levels/letter_pad_level.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/core/audio_manager.h"
#include "game/levels/answer_markers.h"

namespace qx {

void LetterPadLevel::Click() const {
  if (!Clicks()) return;
  if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
}

// The stored string is what submit compares, so change the entry here and not through the text
// field.
void LetterPadLevel::setInput(const std::string& value) {
  _input = value;
  if (auto* t = inputField.Get()) t->text = value;
}

// Key 2 gives 'A' + 2, which is 'C'.
void LetterPadLevel::OnLetter(int key) { Typed(char('A' + key)); }

void LetterPadLevel::OnClear() {
  Click();
  setInput("");
}

void LetterPadLevel::OnSubmit() {
  Click();
  // The markers come from the running game, so without one an entry is neither judged nor locked.
  if (over || !GameRuns(*this)) return;
  Vec2 at = inputField ? inputField->gameObject()->Position() : gameObject()->Position();
  if (input() == correctValue) {
    over = true;
    if (submit) submit->interactable = false;
    RightAnswerAt(at, object());
    Solved();
  } else {
    WrongAnswerAt(at, object());
  }
}

void LetterPadLevel::OnStart() {
  // With 5 keys only A to E can be typed, so an answer holding 'F' or a small letter is logged,
  // once however many letters fail.
  for (char letter : correctValue)
    if (letter < 'A' || letter >= char('A' + buttons.size())) {
      Log::Error(object().Path() + ": " + TypeName() + " has " + std::to_string(buttons.size()) +
                 " letter keys, so its answer \"" + correctValue + "\" cannot be typed");
      break;
    }
  for (int i = 0; i < int(buttons.size()); ++i) {
    Button* b = buttons[i].Get();
    if (!b) continue;
    // Keys beyond the end of sprites keep the face they have.
    if (i < int(sprites.size()))
      if (auto* img = b->gameObject()->GetComponent<Image>()) img->SetSprite(sprites[i].name);
    b->onClick.AddListener(this, [this, i] { OnLetter(i); });
  }
  if (clear) clear->onClick.AddListener(this, [this] { OnClear(); });
  if (submit) submit->onClick.AddListener(this, [this] { OnSubmit(); });
}

void LetterPadLevel::BindPad(Binder& b) {
  b.Field("correctValue", &LetterPadLevel::correctValue)
      .Field("buttons", &LetterPadLevel::buttons)
      .Field("sprites", &LetterPadLevel::sprites)
      .Field("clear", &LetterPadLevel::clear)
      .Field("submit", &LetterPadLevel::submit)
      .Field("inputField", &LetterPadLevel::inputField);
}

}  // namespace qx
