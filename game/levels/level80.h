#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/interaction/trigger_emitter.h"

namespace qx {

/// The can that has to warm on the lit stove until its smell brings the mouse out to the cat.
class Level80 : public Component {
 public:
  Weak<Image> ocak;
  SpriteRef ocakBurn;
  Weak<Button> ocakBtn;
  Weak<Collider2D> ocakTrigger;
  Weak<Image> can;
  SpriteRef can1, can2;
  Weak<TriggerEmitter> canTrigger;
  Weak<Image> cat;
  Weak<Object> catMouth;
  SpriteRef catSmile;
  Weak<Object> mouse;

  void OnStart() override;
  void OnUpdate() override;
  float BurnTime() const { return curBurnDur; }
  /// The mouse's way out: along the floor, then up into the cat's mouth (1 s in all).
  static constexpr float kRunSeconds = 0.6f, kLeapSeconds = 0.4f;
  static void Bind(Binder& b);

 private:
  void Done();

  bool over = false;
  float curBurnDur = 0;
  float maxBurnDur = 2;
  bool triggerStaying = false;
};

}  // namespace qx
