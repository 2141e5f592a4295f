// "Get the man to safety before the zombies catch him!": the zombies close in on the man, but
// only while he is being dragged. A quick drag, or short drags with the finger lifted between,
// gets him to the safe place; a slow one is caught and everyone starts again. Safe, he runs in at
// the door, it locks behind him, and the zombies are left standing, puzzled.
#include "game/levels/level86.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/engine.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/image.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"

namespace qx {

Vec2 Level86::ChaseStep(Vec2 zombie, Vec2 man, float rate, float dt) {
  // rate * dt alone would step past the man (and swing out further every frame) once it is above 1.
  float part = 1.0f - std::exp(-std::max(0.0f, rate) * std::max(0.0f, dt));
  return zombie + (man - zombie) * part;
}

void Level86::OnStart() {
  zombieStartPoses.clear();
  for (auto& z : zombies) zombieStartPoses.push_back(z ? z->Position() : Vec2{});
  TriggerEmitter* man = guy.Get();
  if (!man) return;
  guyStartPos = man->object().Position();
  if (auto* drag = man->object().GetComponent<DraggableItem>()) {
    drag->DragStartedEvent.AddListener(this, [this] { dragging = true; });
    drag->DragEndedEvent.AddListener(this, [this] { dragging = false; });
  }
  man->OnTriggerEnter2d.AddListener(this, [this](Collider2D& other) { Touched(other); });
}

void Level86::GoIn(Object& man, Object& house) {
  // To the door at the bottom of the house, getting smaller as he goes in, then out of sight.
  const Vec2 door = house.Position() + Vec2{0, -house.rect.sizeDelta.y * 0.2f};
  const float facing = man.localScale.x < 0 ? -1.0f : 1.0f;
  DOMove(&man, door, 0.35f)->SetEase(Ease::OutQuad);
  DOScale(&man, Vec2{0.45f * facing, 0.45f}, 0.45f)->SetEase(Ease::InQuad);
  if (auto* img = man.GetComponent<Image>()) DOFade(img, 0, 0.2f)->SetDelay(0.4f);
}

void Level86::OnUpdate() {
  if (!dragging || !guy) return;
  Vec2 man = guy->object().Position();
  float dt = GetTime().deltaTime;
  for (auto& z : zombies)
    if (z) z->SetPosition(ChaseStep(z->Position(), man, zombieSpeed, dt));
}

void Level86::Touched(Collider2D& other) {
  TriggerEmitter* man = guy.Get();
  if (!man || !GameRuns(*this) || safe) return;
  auto* drag = man->object().GetComponent<DraggableItem>();
  const std::string& tag = other.object().tag;
  if (tag == "Player") {
    safe = true;
    if (drag) {
      drag->OnPointerUp();
      drag->SetEnabled(false);
    }
    // The tick stands by the house he reached, not on the spot he is leaving.
    RightAnswerAt(other.object().Position(), object());
    GoIn(man->object(), other.object());
  } else if (tag == "Enemy") {
    WrongAnswerAt(man->object().Position(), object());
    if (drag) drag->OnPointerUp();
    Res();
  }
}

void Level86::Res() {
  for (size_t i = 0; i < zombies.size() && i < zombieStartPoses.size(); ++i)
    if (zombies[i]) zombies[i]->SetPosition(zombieStartPoses[i]);
  if (guy) guy->object().SetPosition(guyStartPos);
}

void Level86::Bind(Binder& b) {
  b.Field("zombieSpeed", &Level86::zombieSpeed)
      .Field("guy", &Level86::guy)
      .Field("zombies", &Level86::zombies)
      .Field("zombieStartPoses", &Level86::zombieStartPoses)
      .Field("guyStartPos", &Level86::guyStartPos);
}

QX_COMPONENT(Level86);

}  // namespace qx
