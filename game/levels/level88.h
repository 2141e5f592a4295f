/*
 * Counts clicks on btn down from 100, and starting to drag zero cuts what is left to one.
 */
#pragma once
#include "engine/ui/button.h"
#include "game/interaction/draggable_item.h"

namespace qx {

class Level88 : public Component {
 public:
  Weak<Button> btn;
  Weak<DraggableItem> zero;

  void OnStart() override;
  static void Bind(Binder& b);

  int clicksLeft() const { return clicksLeft_; }

 private:
  int clicksLeft_ = 100;
};

}  // namespace qx
