// "Light them all with the torch": lighting the candles one by one never passes. The firecracker
// at the end of the fuse is wired to every candle, and touching it with the torch lights them all.
#include "game/levels/level2.h"

#include "engine/scene/engine.h"
#include "game/core/extension_methods.h"
#include "game/core/game_manager.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level2_Burner::OnTriggerEnter2D(Collider2D& other) {
  if (other.object().tag != "Player") return;
  for (auto& flame : burnPoints)
    if (flame) flame->SetActive(true);
}

void Level2_Burner::Bind(Binder& b) {
  b.Field("isEverything", &Level2_Burner::isEverything).Field("burnPoints", &Level2_Burner::burnPoints);
}

void Level2_Mesale::OnStart() {
  if (auto* drag = object().GetComponent<DraggableItem>())
    drag->DragStartedEvent.AddListener(this, [this] {
      // The first drag takes the torch out of the holder's hand.
      if (Object* holder = mesaleTutan.Get()) Engine::Current()->Destroy(holder);
    });
}

void Level2_Mesale::OnTriggerEnter2D(Collider2D& other) {
  if (other.object().tag != "Enemy") return;
  auto* burner = other.object().GetComponent<Level2_Burner>();
  if (!burner || !burner->isEverything || completed) return;
  completed = true;
  SuccessSparkleAt(other.object().Position(), ParentOrRoot(other.object()));
  ExtensionMethods::WaitAndDo(this, 3.0f, [] {
    if (auto* gm = GameManager::instance.Get()) gm->LevelPassed();
  });
}

void Level2_Mesale::Bind(Binder& b) { b.Field("mesaleTutan", &Level2_Mesale::mesaleTutan); }

QX_COMPONENT(Level2);
QX_COMPONENT(Level2_Burner);
QX_COMPONENT(Level2_Mesale);

}  // namespace qx
