// "Light them all with the torch": lighting the candles one by one never passes: when the last one
// catches, a cross, and the flames flicker out. The firecracker at the end of the fuse is wired to
// every candle, and touching it with the torch lights them all.
#include "game/levels/level2.h"

#include "engine/scene/engine.h"
#include "engine/tween/object_tweens.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"
#include "game/levels/drop_checks.h"

namespace qx {

namespace {

// Below the fuse's end, clear of the firecracker's flame.
constexpr Vec2 kRestingPlace{250, -420};

struct Burners {
  std::vector<Weak<Level2_Burner>> candles;  ///< the plain ones
  bool everythingLit = false;
};

Burners SceneBurners(Engine& engine) {
  Burners out;
  engine.ForEachComponent([&](Component& c) {
    auto* b = dynamic_cast<Level2_Burner*>(&c);
    if (!b) return;
    if (b->isEverything)
      out.everythingLit |= b->lit;
    else
      out.candles.emplace_back(b);
  });
  return out;
}

// Above the middle of the candles' flames: where the answer shows, clear of the torch.
Vec2 AboveTheFlames(const Burners& burners) {
  Vec2 sum;
  int n = 0;
  for (auto& b : burners.candles)
    for (auto& flame : b->burnPoints)
      if (flame) {
        sum += flame->Position();
        ++n;
      }
  return (n ? sum / float(n) : Vec2{540, 960}) + Vec2{0, 170};
}

// Every candle lit by hand, the firecracker still cold: that is all of them, one by one, which
// the question does not mean. The flames flicker under a cross and go out for another go.
void AnswerOneByOne(Object& parent) {
  Burners burners = SceneBurners(*parent.engine());
  if (burners.everythingLit || burners.candles.empty()) return;
  for (auto& b : burners.candles)
    if (!b->lit) return;
  if (!GameRuns(parent)) return;
  for (auto& b : burners.candles)
    for (auto& flame : b->burnPoints)
      if (flame) DOPunchScale(flame.Get(), {-0.35f, 0.25f}, 1.0f, 8);
  WrongAnswerAt(AboveTheFlames(burners), parent, [engine = parent.engine()] {
    Burners now = SceneBurners(*engine);
    if (now.everythingLit) return;
    for (auto& b : now.candles) {
      b->lit = false;
      for (auto& flame : b->burnPoints)
        if (flame) flame->SetActive(false);
    }
  });
}

}  // namespace

void Level2_Burner::OnTriggerEnter2D(Collider2D& other) {
  if (other.object().tag != "Player") return;
  for (auto& flame : burnPoints)
    if (flame) flame->SetActive(true);
  const bool first = !lit;
  lit = true;
  if (first && !isEverything) AnswerOneByOne(ParentOrRoot(object()));
}

void Level2_Burner::Bind(Binder& b) {
  b.Field("isEverything", &Level2_Burner::isEverything).Field("burnPoints", &Level2_Burner::burnPoints);
}

void Level2_Mesale::OnStart() {
  if (auto* drag = object().GetComponent<DraggableItem>())
    drag->DragStartedEvent.AddListener(this, [this] {
      // The first drag takes the torch out of the holder's hand.
      if (Object* holder = mesaleTutan.Get()) engine()->Destroy(holder);
    });
}

void Level2_Mesale::OnTriggerEnter2D(Collider2D& other) {
  if (other.object().tag != "Enemy") return;
  auto* burner = other.object().GetComponent<Level2_Burner>();
  if (!burner || !burner->isEverything || completed) return;
  completed = true;
  // The tick's three seconds are the pause before the level passes.
  RightAnswerAt(AboveTheFlames(SceneBurners(*engine())), ParentOrRoot(other.object()));
  // Its work done, the torch is set down below the shelf, so the firecracker is seen ablaze.
  StopDragging(object().GetComponent<DraggableItem>());
  DOAnchorPos(&object(), kRestingPlace, 0.35f)->SetEase(Ease::OutCubic);
}

void Level2_Mesale::Bind(Binder& b) { b.Field("mesaleTutan", &Level2_Mesale::mesaleTutan); }

QX_COMPONENT(Level2);
QX_COMPONENT(Level2_Burner);
QX_COMPONENT(Level2_Mesale);

}  // namespace qx
