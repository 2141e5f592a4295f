#pragma once
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "game/interaction/draggable_item.h"
#include "game/interaction/trigger_emitter.h"

namespace qx {

class Level84 : public Component {
 public:
  Weak<Image> kid;
  SpriteRef kidHappy;
  Weak<TriggerEmitter> gift;
  /// The teddy bear; let go over her face, it hops to `teddySeat` beside her (both optional).
  Weak<DraggableItem> teddy;
  Weak<Object> teddySeat;
  /// Where the tick stands, off the girl's card; without it, inside the level.
  Weak<Object> tickSpot;

  void OnStart() override;
  static void Bind(Binder& b);
  /// The share of `covered`'s upright rect that `cover`'s rect hides, 0..1.
  static float CoveredShare(const Object& cover, const Object& covered);

 private:
  void TeddyDropped();
};

}  // namespace qx
