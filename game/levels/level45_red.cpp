// "The bull is blocking the road. Move it!": nobody can push a bull, but a bull charges at red.
// The red cloth carried into the paddock lures it off the road; the blue and yellow ones do not.
// The cloth is held up in the paddock and swept aside just before the bull gets there, so it
// ends beside the bull, not on it. With the road clear, the honking car calms down and drives on.
#include "game/levels/level45_red.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/tween/object_tweens.h"
#include "engine/ui/nope_wiggle.h"
#include "game/core/extension_methods.h"
#include "game/interaction/draggable_item.h"
#include "game/levels/answer_markers.h"

namespace qx {

void Level45_red::OnStart() {
  home = object().Position();
  auto* drag = object().GetComponent<DraggableItem>();
  if (!drag) return;
  drag->DragStartedEvent.AddListener(this, [this] { Tweens(*this).KillTarget(object()); });
  // Let go anywhere but the paddock (on the bull itself, say): the bull only shrugs and the
  // cloth goes back on the line. The paddock's own answer comes first.
  drag->DragEndedEvent.AddListener(this, [this] {
    ExtensionMethods::WaitAndDo(this, DraggableItem::kSettleSeconds, [this] {
      if (over) return;
      NopeWiggle::PlayOn(bull.Get());
      DOMove(&object(), home, 0.25f)->SetEase(Ease::OutQuad);
    });
  });
}

void Level45_red::OnTriggerEnter2D(Collider2D& other) {
  if (over) return;
  over = true;
  Object* target = bull.Get();
  if (!target) return;
  Object& red = object();
  // Out of the finger: from here the cloth moves for the bull.
  if (auto* drag = red.GetComponent<DraggableItem>()) {
    drag->dragging = false;
    drag->SetEnabled(false);
  }
  const Rect pad = other.object().WorldRect();
  const Vec2 mid = pad.Center();
  const Vec2 spot{std::clamp(red.Position().x, mid.x - reach, mid.x + reach), mid.y + lift};
  const float side = spot.x > mid.x ? -1.f : 1.f;
  // The tick: on the verge just under the paddock, above where the bull stood, clear of both.
  const Vec2 roadAt{target->Position().x, pad.y - 55};
  Tweens(*this).KillTarget(red);
  DOMove(&red, spot, 0.25f)->SetEase(Ease::OutQuad);
  // The pass: the cloth whips aside as the bull comes through where it was.
  Weak<Object> cloth(&red);
  DOMove(&red, spot + Vec2{side * sweep, 10}, 0.22f)
      ->SetDelay(0.5f)
      .SetEase(Ease::OutQuad)
      .OnStart([cloth, bullRef = Weak<Object>(target), side] {
        if (!cloth) return;
        if (auto* s = cloth->GetComponent<AudioSource>()) s->Play();
        // The bull turns to the cloth it just missed.
        if (Object* b = bullRef.Get()) b->localScale.x = -side * std::fabs(b->localScale.x);
      });
  Weak<Level45_red> self(this);
  DOMove(target, spot, 0.75f)->OnComplete([self, roadAt] {
    if (!self || !GameRuns(*self)) return;
    Object& red = self->object();
    RightAnswerAt(roadAt, ParentOrRoot(red));
    if (auto* a = self->horn.Get()) a->Play("Calm");
    if (auto* a = self->car.Get()) a->Play("Drive");
  });
}

void Level45_red::Bind(Binder& b) {
  b.Field("bull", &Level45_red::bull).Field("car", &Level45_red::car).Field("horn", &Level45_red::horn);
}

QX_COMPONENT(Level45_red);

}  // namespace qx
