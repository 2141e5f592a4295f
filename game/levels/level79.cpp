// Colour words painted in other colours, three questions in a row. "Pick the red color!" wants
// the red paint, "Pick the yellow!" the yellow paint, "Pick the 'red'!" the word: the trick is in
// the wording. A wrong tap anywhere starts over from the first question.
#include "game/levels/level79.h"

#include "game/core/audio_manager.h"
#include "game/core/auto_destroy_self.h"
#include "game/core/strings.h"
#include "game/levels/answer_markers.h"

namespace qx {

std::string Level79::StageText(int stage) const {
  static const char* keys[3] = {"question_68", "lv68_q2", "lv68_q3"};
  static const char* english[3] = {"Pick the red color!", "Pick the yellow!", "Pick the 'red'!"};
  return Strings::In(context()).Get(keys[stage]).value_or(english[stage]);
}

void Level79::Click() {
  if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
}

void Level79::ShowStage(int stage) {
  for (int i = 0; i < int(stages.size()); ++i)
    if (auto* s = stages[i].Get()) s->SetActive(i == stage);
  if (auto* q = questionField.Get()) q->SetText(StageText(stage));
}

void Level79::Solved() {
  if (over || !GameRuns(*this)) return;
  over = true;
  Click();
  for (int i = 6; i < 9 && i < int(buttons.size()); ++i)
    if (auto* b = buttons[i].Get()) b->interactable = false;
  // The two paints left over step back, so the word that was picked stands alone with the tick
  // in the top paint's place.
  Vec2 at = buttons[6]->gameObject()->Position();
  if (int(buttons.size()) > 8 && buttons[7] && buttons[8]) {
    at = buttons[7]->gameObject()->Position();
    buttons[7]->gameObject()->SetActive(false);
    buttons[8]->gameObject()->SetActive(false);
  }
  RightAnswerAt(at, *gameObject());
}

void Level79::Wrong(Button& sender) {
  if (over || !GameRuns(*this)) return;
  Click();
  Object* parent = gameObject()->Parent();
  if (Object* marker = WrongAnswerAt(sender.gameObject()->Position(), parent ? *parent : *gameObject()))
    if (auto* m = marker->GetComponent<AutoDestroySelf>()) m->SetTime(0.5f);
  ShowStage(0);
}

void Level79::OnStart() {
  if (auto* q = questionField.Get()) q->SetText(StageText(0));
  for (int i = 0; i < int(buttons.size()); ++i) {
    auto* b = buttons[i].Get();
    if (!b) continue;
    Weak<Button> weak(b);
    b->onClick.AddListener(this, [this, i, weak] {
      if (!weak || over) return;
      if (i == rightButton[0] || i == rightButton[1]) {
        Click();
        ShowStage(i == rightButton[0] ? 1 : 2);
      } else if (i == rightButton[2]) {
        Solved();
      } else {
        Wrong(*weak);
      }
    });
  }
}

void Level79::Bind(Binder& b) {
  b.Field("questionField", &Level79::questionField)
      .Field("buttons", &Level79::buttons)
      .Field("stages", &Level79::stages);
}

QX_COMPONENT(Level79);
QX_COMPONENT(Level79_Items);

}  // namespace qx
