#pragma once
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/interaction/draggable_item.h"

namespace qx {

class Level88 : public Component {
 public:
  Weak<Button> btn;
  Weak<DraggableItem> zero;
  /// The figures of the sign before the loose zero, leftmost first.
  std::vector<Weak<Text>> digits;
  /// The taps left, counted down under the sign.
  Weak<Text> caption;

  void OnStart() override;
  static void Bind(Binder& b);

  int clicksLeft() const { return clicksLeft_; }

 private:
  /// The caption counts the taps still to go; a sign without its zero reads them too.
  void ShowLeft();

  int clicksLeft_ = 100;
  bool zeroTaken_ = false;
  std::vector<float> homeX_;  ///< where each figure of the sign starts
};

}  // namespace qx
