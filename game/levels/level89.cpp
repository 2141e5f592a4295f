// "Help him catch a fish!": the apples on the tree are what a player reaches for first, but fish
// do not bite apples. The worm in the grass put on the empty hook brings the fish.
#include "game/levels/level89.h"

#include <algorithm>

#include "engine/tween/object_tweens.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level89::OnStart() {
  // A tapped apple drops from the tree; the apples have no say in the outcome.
  const std::pair<Weak<Button>*, Weak<Object>*> apples[] = {
      {&apple1Off, &apple1On}, {&apple2Off, &apple2On}, {&apple3Off, &apple3On}};
  for (auto [off, on] : apples) {
    Button* b = off->Get();
    if (!b) continue;
    Weak<Object> fallen = *on;
    Weak<Button> tree = *off;
    b->onClick.AddListener(this, [tree, fallen] {
      if (Button* t = tree.Get()) t->gameObject()->SetActive(false);
      if (Object* f = fallen.Get()) f->SetActive(true);
    });
  }
  if (TriggerEmitter* worm = kurt.Get()) worm->OnTriggerEnter2d.AddListener(this, [this](Collider2D&) { Baited(); });
}

void Level89::Baited() {
  if (TriggerEmitter* worm = kurt.Get()) worm->gameObject()->SetActive(false);
  if (Object* o = oltaOff.Get()) o->SetActive(false);
  Object* hook = oltaOn.Get();
  if (!hook) return;
  hook->SetActive(true);
  Object* swimmer = fish.Get();
  if (!swimmer) return;
  Weak<Level89> self(this);
  DOMove(swimmer, hook->Position(), 2.0f)->SetEase(Ease::InOutQuad).OnComplete([self] {
    if (!self || !GameRuns(*self)) return;
    if (Image* man = self->guy.Get()) man->SetSprite(self->guyHappy.name);
    if (Object* h = self->oltaOn.Get()) RightAnswerAt(h->Position(), self->object());
    self->ReelIn();
  });
}

void Level89::ReelIn() {
  Object* hook = oltaOn.Get();
  Object* caught = fish.Get();
  if (!hook || !caught) return;
  // Up out of the water to hang under the rod; the line shortens from its top, which stays put.
  constexpr float kLift = 330, kDelay = 0.3f, kTime = 0.8f;
  for (Object* o : {hook, caught})
    DOMove(o, o->Position() + Vec2{0, kLift}, kTime)->SetDelay(kDelay).SetEase(Ease::InOutSine);
  if (Object* line = fishingLine.Get()) {
    const float length = line->rect.sizeDelta.y * line->localScale.y;
    const float left = std::max(0.1f, (length - kLift) / length);
    DOScale(line, Vec2{line->localScale.x, line->localScale.y * left}, kTime)
        ->SetDelay(kDelay)
        .SetEase(Ease::InOutSine);
    DOMove(line, line->Position() + Vec2{0, kLift / 2}, kTime)->SetDelay(kDelay).SetEase(Ease::InOutSine);
  }
}

void Level89::Bind(Binder& b) {
  b.Field("apple1Off", &Level89::apple1Off)
      .Field("apple2Off", &Level89::apple2Off)
      .Field("apple3Off", &Level89::apple3Off)
      .Field("apple1On", &Level89::apple1On)
      .Field("apple2On", &Level89::apple2On)
      .Field("apple3On", &Level89::apple3On)
      .Field("kurt", &Level89::kurt)
      .Field("fish", &Level89::fish)
      .Field("oltaOff", &Level89::oltaOff)
      .Field("oltaOn", &Level89::oltaOn)
      .Field("guy", &Level89::guy)
      .Field("guyHappy", &Level89::guyHappy)
      .Field("fishingLine", &Level89::fishingLine);
}

QX_COMPONENT(Level89);

}  // namespace qx
