// "It's pitch dark in here. Find the cat!": nothing can be found in the dark. The light bulb on
// the floor screwed into the empty socket lights the room, and there sits the cat.
#include "game/levels/level57.h"

#include "engine/tween/object_tweens.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level57::OnTriggerEnter2D(Collider2D&) {
  if (whited) return;
  whited = true;
  Image* dark = black.Get();
  if (!dark) return;
  Weak<Level57> self(this);
  DOColor(dark, Color{0, 0, 0, 0}, 3.0f)->SetEase(Ease::Linear).OnComplete([self] {
    if (self) self->Lit();
  });
}

void Level57::Lit() {
  for (auto& t : texts)
    if (Text* text = t.Get()) text->color = Color{0, 0, 0, 1};
  if (Image* dark = black.Get()) dark->gameObject()->SetActive(false);
  if (auto* own = object().GetComponent<Image>()) own->SetEnabled(false);
  Button* kitty = cat.Get();
  if (kitty) RightAnswerAt(kitty->gameObject()->Position(), *kitty->gameObject());
}

void Level57::Bind(Binder& b) {
  b.Field("texts", &Level57::texts).Field("cat", &Level57::cat).Field("black", &Level57::black);
}

QX_COMPONENT(Level57);

}  // namespace qx
