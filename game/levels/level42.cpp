// The question lists the order (1, 49, 80, 5, 7, 11, 101) but is replaced at the first tap, so
// the player has to remember it. A wrong submit shows the order again and starts over.
#include "game/levels/level42.h"

#include "engine/ui/nope_wiggle.h"
#include "game/core/strings.h"
#include "game/levels/answer_markers.h"
#include "game/levels/tap_order.h"

namespace qx {

const std::vector<int>& Level42::RightOrder() {
  static const std::vector<int> order = {1, 2, 5, 4, 0, 3, 6};
  return order;
}

void Level42::Tapped(int i) {
  // Solved: the tiles line up under the full order, which stays.
  if (solved) return;
  if (question) question->SetText(Strings::In(context()).Get("lv40_short").value_or("Tap them in order"));
  Object* tile = buttons[i] ? buttons[i]->gameObject() : nullptr;
  // A tile that already has its place only shrugs.
  if (tile && !TapOrder::Give(sel[i], lastNum, int(buttons.size()), numbers, tile->Position()))
    NopeWiggle::PlayOn(tile);
}

void Level42::ShowOrder() {
  if (question)
    question->SetText(
        Strings::In(context()).Get("question_40").value_or("Tap them in order: 1, 49, 80, 5, 7, 11, 101"));
}

void Level42::Submit() {
  TapOrder::HideBadges(numbers);
  if (sel == RightOrder()) {
    solved = true;
    // The order comes back, in green, over the tiles lining up in it: remembered right.
    ShowOrder();
    if (question) question->color = Color{0.18f, 0.49f, 0.2f, 1};
    Vec2 at = gameObject()->Position();
    if (submit) {
      submit->interactable = false;
      // Beside the button that was right, off the tiles that line up.
      at = RightOf(*submit->gameObject(), 240);
    }
    RightAnswerAt(at, *gameObject());
    return;
  }
  ShowOrder();
  WrongAnswerAt(gameObject()->Position(), *gameObject());
  sel.assign(buttons.size(), -1);
  lastNum = 0;
}

void Level42::OnStart() {
  sel.assign(buttons.size(), -1);
  for (int i = 0; i < int(buttons.size()); ++i)
    if (auto* b = buttons[i].Get()) b->onClick.AddListener(this, [this, i] { Tapped(i); });
  if (submit)
    submit->onClick.AddListener(this, [this] {
      if (submit && submit->interactable) Submit();
    });
}

void Level42::Bind(Binder& b) {
  b.Field("question", &Level42::question)
      .Field("numbers", &Level42::numbers)
      .Field("buttons", &Level42::buttons)
      .Field("submit", &Level42::submit);
}

QX_COMPONENT(Level42);

}  // namespace qx
