// "Write TAC backwards": read from right to left it is CAT. In Turkish the word is KAYA (rock),
// which backwards is AYAK (foot): each language has its own word that turns into another one.
// The keyboard types up to six capitals; the answer has to be the word exactly.
#include "game/levels/level68.h"

#include "engine/tween/object_tweens.h"
#include "game/core/strings.h"

namespace qx {

std::string Level68::Backwards(const std::string& word) {
  std::string out;
  for (size_t end = word.size(); end > 0;) {
    size_t start = end - 1;
    while (start > 0 && (static_cast<unsigned char>(word[start]) & 0xC0) == 0x80) --start;
    out += word.substr(start, end - start);
    end = start;
  }
  return out;
}

void Level68::OnStart() {
  std::string word = wordLabel ? wordLabel->text : Backwards(correctValue);
  if (auto localised = Strings::In(context()).Get("lv60_word")) word = *localised;
  if (wordLabel) wordLabel->SetText(word);
  correctValue = Backwards(word);
  // Only this answer's picture stays (the first one when none is tagged with it), so its cheer
  // is the only one that plays.
  Object* keep = nullptr;
  for (auto& p : pictures)
    if (p && p->tag == correctValue) keep = p.Get();
  for (auto& p : pictures)
    if (!keep && p) keep = p.Get();
  for (auto& p : pictures)
    if (p && p.Get() != keep) Destroy(p.Get());
  LetterPadLevel::OnStart();
}

void Level68::Typed(char letter) {
  Click();
  if (int(input().size()) < maxLength) setInput(input() + letter);
}

void Level68::Solved() {
  // The word turns round on its card and reads as the answer.
  Object* label = wordLabel ? wordLabel->gameObject() : nullptr;
  if (!label) return;
  Weak<Text> text = wordLabel;
  const std::string answer = correctValue;
  DOScale(label, Vec2{0, 1}, 0.15f)->SetEase(Ease::InQuad).OnComplete([text, answer] {
    if (!text) return;
    text->SetText(answer);
    text->color = Color{0.18f, 0.49f, 0.20f, 1};
    DOScale(text->gameObject(), Vec2{1, 1}, 0.25f)->SetEase(Ease::OutBack);
  });
}

void Level68::Bind(Binder& b) {
  BindPad(b);
  b.Field("maxLength", &Level68::maxLength)
      .Field("wordLabel", &Level68::wordLabel)
      .Field("pictures", &Level68::pictures);
}

QX_COMPONENT(Level68);

}  // namespace qx
