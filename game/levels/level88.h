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
  /// The figures of the sign before the loose zero, leftmost first; the zero's own text is the last.
  std::vector<Weak<Text>> digits;
  /// "taps left" under the number, in the singular for one.
  Weak<Text> caption;

  void OnStart() override;
  static void Bind(Binder& b);

  int clicksLeft() const { return clicksLeft_; }

 private:
  /// The sign reads the taps still to go, centred on the figures it still has.
  void ShowLeft();

  int clicksLeft_ = 100;
  bool zeroTaken_ = false;
  std::vector<float> homeX_;  ///< where each figure of the sign starts, the zero's last
};

}  // namespace qx
