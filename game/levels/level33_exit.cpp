// The cat leaves the room only through the open door: the door's trigger area is switched on
// when it opens, and the cat entering it ends the level.
#include "game/levels/level33_exit.h"

#include "engine/scene/engine.h"
#include "engine/tween/object_tweens.h"
#include "game/levels/answer_markers.h"

namespace qx {

namespace {
// The grass seen through the open door, from the door's centre.
constexpr Vec2 kGardenFromDoor{-20, -170};
}  // namespace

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
  // Through the doorway it hops out onto the garden's grass, small with the distance, and stays
  // in sight there on its way to the butterflies.
  DOJump(c, door->Position() + kGardenFromDoor, 140, 0.5f);
  DOScale(c, 0.42f, 0.5f)->SetEase(Ease::OutQuad);
  RightAnswerAt(door->Position(), *gameObject());
}

void Level33_Exit::Bind(Binder& b) { b.Field("doorway", &Level33_Exit::doorway).Field("cat", &Level33_Exit::cat); }

QX_COMPONENT(Level33_Exit);

}  // namespace qx
