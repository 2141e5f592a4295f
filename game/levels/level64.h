#pragma once
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/interaction/trigger_emitter.h"

namespace qx {

/// The race the blue car loses unless the nitro is dragged onto it first.
class Level64 : public Component {
 public:
  Weak<Button> goButton;
  Weak<Object> yellow, red, blue;
  Weak<TriggerEmitter> nitro;

  /// Where the cars start and stop (anchored x), and how long each takes.
  static constexpr float rivalsFrom = -319, rivalsTo = 358, rivalsTime = 2;
  static constexpr float blueFrom = -302, blueTo = 317, blueTime = 3, blueNitroTime = 1.5f;

  void OnStart() override;
  void StartRace();
  /// Cars back on the start line, the car's collider on again, GO ready. A used nitro stays used.
  void Res();
  bool Nitroed() const { return nitroed; }
  static void Bind(Binder& b);

 private:
  void Boost();

  bool nitroed = false;
};

}  // namespace qx
