#pragma once
#include <memory>

#include "engine/scene/registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "game/interaction/trigger_emitter.h"

namespace qx {

/// The race the blue car loses unless the nitro is dragged onto it first.
class Level64 : public Component {
 public:
  Weak<Button> goButton;
  Weak<Object> yellow, red, blue;
  Weak<TriggerEmitter> nitro;
  /// The "1st" badge on the blue car, shown as it reaches the finish ahead (optional).
  Weak<Object> first;
  /// The nitro's box: empty once the nitro is used, it makes way for the tick, off the road.
  Weak<Object> pit;

  /// Where the cars start and stop (anchored x), and how long each takes.
  static constexpr float rivalsFrom = -319, rivalsTo = 358, rivalsTime = 2;
  static constexpr float blueFrom = -302, blueTo = 317, blueTime = 3, blueNitroTime = 1.5f;
  /// Where the nitro car's nose is on the finish line; the beaten rivals brake there, by this much.
  static constexpr float blueCrossX = 306, rivalsBrake = 60, rivalsBrakeTime = 0.35f;

  void OnStart() override;
  void StartRace();
  /// Cars back on the start line, the car's collider on again, GO ready. A used nitro stays used.
  void Res();
  bool Nitroed() const { return nitroed; }
  static void Bind(Binder& b);

 private:
  void Boost();
  /// The blue car is across first: its badge shows and the rivals give up.
  void Crossed();

  bool nitroed = false;
  bool crossed = false;
  std::shared_ptr<Tween> rivalsRun;
};

}  // namespace qx
