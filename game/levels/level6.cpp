// "Tap the animals from smallest to biggest": mouse, lion, elephant. The tree is not an animal
// and must be left out; any other order or a tree in the line starts the choice over.
#include "game/levels/level6.h"

#include "game/levels/answer_markers.h"
#include "game/levels/tap_order.h"

namespace qx {

void Level6::Picked(int& sel, const Weak<Button>& picture) {
  if (picture) TapOrder::Give(sel, lastNum, 4, numbers, picture->gameObject()->Position());
}

void Level6::Submit() {
  if (fareSel == 0 && aslanSel == 1 && filSel == 2 && agacSel == -1) {
    // The order the player chose stays on the cards while the animals hop in it.
    if (submit) submit->interactable = false;
    // Beside the submit key: the cards, the animals hopping and the tree left out stay in view.
    Vec2 at = submit ? RightOf(*submit->gameObject(), 240) : gameObject()->Position();
    RightAnswerAt(correctprefab, at, *gameObject());
    return;
  }
  TapOrder::HideBadges(numbers);
  WrongAnswerAt(wrongprefab, gameObject()->Position(), *gameObject());
  filSel = agacSel = fareSel = aslanSel = -1;
  lastNum = 0;
}

void Level6::OnStart() {
  const std::pair<Weak<Button>*, int*> pictures[] = {
      {&fil, &filSel}, {&agac, &agacSel}, {&fare, &fareSel}, {&aslan, &aslanSel}};
  for (auto [button, sel] : pictures) {
    if (!*button) continue;
    Weak<Button> weak(*button);
    (*button)->onClick.AddListener(this, [this, weak, sel = sel] { Picked(*sel, weak); });
  }
  if (submit)
    submit->onClick.AddListener(this, [this] {
      if (submit && submit->interactable) Submit();
    });
}

void Level6::Bind(Binder& b) {
  b.Field("correctprefab", &Level6::correctprefab)
      .Field("wrongprefab", &Level6::wrongprefab)
      .Field("numbers", &Level6::numbers)
      .Field("fil", &Level6::fil)
      .Field("agac", &Level6::agac)
      .Field("fare", &Level6::fare)
      .Field("aslan", &Level6::aslan)
      .Field("submit", &Level6::submit);
}

QX_COMPONENT(Level6);

}  // namespace qx
