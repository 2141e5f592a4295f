// The cat leaves the room only through the open door: the door's trigger area is switched on
// when it opens, and the cat entering it ends the level.
#include "game/levels/level33_exit.h"

#include "engine/scene/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/image.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level33_Exit::OnStart() {
  DraggableItem* item = cat.Get();
  if (!item || !doorway) return;
  home = item->gameObject()->Position();
  item->DragEndedEvent.AddListener(this, [this] {
    if (escaped || !cat) return;
    DOMove(cat->gameObject(), home, 0.25f);
  });
  doorway->OnTriggerEnter2d.AddListener(this, [this](Collider2D& other) {
    if (!escaped && cat && other.gameObject() == cat->gameObject()) Escape();
  });
}

void Level33_Exit::Escape() {
  escaped = true;
  Object* door = doorway->gameObject();
  Object* c = cat->gameObject();
  cat->dragging = false;
  cat->SetEnabled(false);
  DOMove(c, door->Position(), 0.4f);
  DOScale(c, 0.5f, 0.6f)->SetDelay(0.2f);
  if (auto* image = c->GetComponent<Image>()) DOFade(image, 0, 0.6f)->SetDelay(0.2f);
  RightAnswerAt(door->Position(), *gameObject());
}

void Level33_Exit::Bind(Binder& b) { b.Field("doorway", &Level33_Exit::doorway).Field("cat", &Level33_Exit::cat); }

QX_COMPONENT(Level33_Exit);

}  // namespace qx
