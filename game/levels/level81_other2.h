#pragma once
#include "engine/ui/text.h"
#include "game/interaction/trigger_emitter.h"

namespace qx {

class Level81_other2 : public Component {
 public:
  Weak<Text> q;
  Weak<TriggerEmitter> _8, _2;

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  /// A figure reached its letter: it goes into the equation, and with both in, the level passes.
  void Placed(TriggerEmitter* figure, bool& touched, bool otherTouched, const char* halfDone);

  bool _8touched = false, _2touched = false;
};

}  // namespace qx
