// "Count down to launch the rocket": the six keys show 1 to 6, and a countdown goes from the
// biggest number down, 6, 5, 4, 3, 2, 1. Each tap gets an order badge; the sixth tap decides.
#include "game/levels/level82.h"

#include "engine/core/log.h"
#include "game/levels/answer_markers.h"
#include "game/levels/tap_order.h"

namespace qx {

const std::vector<int>& Level82::RightOrder() {
  static const std::vector<int> order = {5, 4, 3, 2, 1, 0};
  return order;
}

void Level82::Tapped(int i) {
  const int all = int(buttons.size());
  if (i < 0 || i >= all || !buttons[i]) return;
  if (!TapOrder::Give(sel[i], lastNum, all, numbers, buttons[i]->gameObject()->Position())) return;
  if (lastNum < all) return;
  if (!GameRuns(*this)) return;
  if (sel == RightOrder()) {
    RightAnswerInside(object());
    for (auto* a : {rocket.Get(), smoke.Get()})
      if (a) a->Play("Liftoff");
    return;
  }
  WrongAnswerInside(object());
  TapOrder::HideBadges(numbers);
  sel.assign(buttons.size(), -1);
  lastNum = 0;
}

void Level82::OnStart() {
  sel.assign(buttons.size(), -1);
  if (buttons.size() != RightOrder().size() || numbers.size() != buttons.size())
    Log::Error(object().Path() + ": Level82 has " + std::to_string(buttons.size()) + " buttons and " +
               std::to_string(numbers.size()) + " labels, expected six of each");
  for (int i = 0; i < int(buttons.size()); ++i)
    if (Button* b = buttons[i].Get()) b->onClick.AddListener(this, [this, i] { Tapped(i); });
}

void Level82::Bind(Binder& b) {
  b.Field("buttons", &Level82::buttons)
      .Field("numbers", &Level82::numbers)
      .Field("rocket", &Level82::rocket)
      .Field("smoke", &Level82::smoke);
}

QX_COMPONENT(Level82);

}  // namespace qx
