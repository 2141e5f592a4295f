// "It's her birthday. Make her smile!": cake and balloons are there, but no present. One is
// hidden behind the teddy bear; moved aside, it shows, and the present brought to her does it.
// The bear is no present: let go over her face, it sits down beside her instead.
#include "game/levels/level84.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/object_tweens.h"
#include "game/core/extension_methods.h"
#include "game/levels/answer_markers.h"

namespace qx {

float Level84::CoveredShare(const Object& cover, const Object& covered) {
  auto box = [](const Object& o) {
    Vec2 s = o.Size(), k = o.LossyScale(), c = o.Position();
    Vec2 half{std::fabs(s.x * k.x) / 2, std::fabs(s.y * k.y) / 2};
    return std::pair{c - half, c + half};
  };
  auto [a0, a1] = box(cover);
  auto [b0, b1] = box(covered);
  float w = std::min(a1.x, b1.x) - std::max(a0.x, b0.x), h = std::min(a1.y, b1.y) - std::max(a0.y, b0.y);
  float area = (b1.x - b0.x) * (b1.y - b0.y);
  if (w <= 0 || h <= 0 || area <= 0) return 0;
  return w * h / area;
}

void Level84::TeddyDropped() {
  DraggableItem* bear = teddy.Get();
  Image* girl = kid.Get();
  Object* seat = teddySeat.Get();
  if (!bear || !girl || !seat) return;
  if (CoveredShare(bear->object(), girl->object()) < 0.25f) return;
  DOMove(&bear->object(), seat->Position(), 0.35f)->SetEase(Ease::OutBack);
}

void Level84::OnStart() {
  if (DraggableItem* bear = teddy.Get()) bear->DragEndedEvent.AddListener(this, [this] { TeddyDropped(); });
  TriggerEmitter* present = gift.Get();
  if (!present) return;
  present->OnTriggerEnter2d.AddListener(this, [this](Collider2D&) {
    if (TriggerEmitter* g = gift.Get()) g->gameObject()->SetActive(false);
    if (Image* girl = kid.Get()) girl->SetSprite(kidHappy.name);
    ExtensionMethods::WaitAndDo(this, 0.5f, [this] {
      if (tickSpot)
        RightAnswerAt(tickSpot->Position(), object());
      else
        RightAnswerInside(object());
    });
  });
}

void Level84::Bind(Binder& b) {
  b.Field("kid", &Level84::kid)
      .Field("kidHappy", &Level84::kidHappy)
      .Field("gift", &Level84::gift)
      .Field("teddy", &Level84::teddy)
      .Field("teddySeat", &Level84::teddySeat)
      .Field("tickSpot", &Level84::tickSpot);
}

QX_COMPONENT(Level84);

}  // namespace qx
