// A 5 x 5 grid with a number beside every row and above every column: light cells until each row
// and column holds as many as its number says. Any grid that fits the numbers is right (148 do).
#include "game/levels/level53.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/levels/answer_markers.h"

namespace qx {

// The size test comes first because the loops index all 25 cells. Row 1, for example, is cells 5
// to 9 and needs 4 lit; column 3 is cells 3, 8, 13, 18 and 23 and needs 1. Both lists of counts
// add up to 14, so a matching grid has exactly 14 lit cells.
bool Level53::CountsMatch(const std::vector<bool>& on) {
  if (on.size() != size * size) return false;
  for (int r = 0; r < size; ++r) {
    int n = 0;
    for (int c = 0; c < size; ++c) n += on[r * size + c];
    if (n != rowCounts[r]) return false;
  }
  for (int c = 0; c < size; ++c) {
    int n = 0;
    for (int r = 0; r < size; ++r) n += on[r * size + c];
    if (n != columnCounts[c]) return false;
  }
  return true;
}

bool Level53::CheckGameOver() const { return CountsMatch(buttonStates); }

void Level53::SetButtonState(int button, bool state) {
  // Until OnStart sizes buttonStates, this turns every index away.
  if (button < 0 || button >= int(buttonStates.size())) return;
  buttonStates[button] = state;
  if (Button* b = buttons[button].Get())
    if (auto* img = b->gameObject()->GetComponent<Image>()) img->SetSprite((state ? yellow : white).name);
}

// A wrong answer leaves the cells and the key as they are, so the player can correct the grid and
// submit again; only a right one sets over.
void Level53::Submit() {
  if (over || !GameRuns(*this)) return;
  Vec2 at = submit ? submit->gameObject()->Position() : gameObject()->Position();
  if (CheckGameOver()) {
    over = true;
    if (submit) submit->interactable = false;
    RightAnswerAt(at, object());
  } else {
    WrongAnswerAt(at, object());
  }
}

void Level53::OnStart() {
  buttonStates.assign(buttons.size(), false);
  if (buttons.size() != size * size)
    Log::Error(object().Path() + ": Level53.buttons holds " + std::to_string(buttons.size()) +
               " cells, expected the 25 of the 5 x 5 grid");
  // Each listener holds its own copy of i, and a click flips that cell's stored state.
  for (int i = 0; i < int(buttons.size()); ++i)
    if (Button* b = buttons[i].Get()) b->onClick.AddListener(this, [this, i] { SetButtonState(i, !buttonStates[i]); });
  if (submit) submit->onClick.AddListener(this, [this] { Submit(); });
}

void Level53::Bind(Binder& b) {
  b.Field("buttons", &Level53::buttons)
      .Field("white", &Level53::white)
      .Field("yellow", &Level53::yellow)
      .Field("submit", &Level53::submit);
}

QX_COMPONENT(Level53_button);
QX_COMPONENT(Level53);

}  // namespace qx
