#pragma once
#include "game/levels/counter_level.h"

namespace qx {

class Level3 : public CounterLevel {
 public:
  int correctAnswer = 8;
  /// The explanation (images and texts), hidden until the right answer and then faded in.
  Weak<Object> explainStuff;
  static void Bind(Binder& b);

 protected:
  void Submitted(int count) override;

 private:
  void FadeInExplanation();
  bool over_ = false;
};

}  // namespace qx
