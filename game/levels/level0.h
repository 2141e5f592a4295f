#pragma once
#include "engine/ui/button.h"

namespace qx {

class Level0 : public Component {
 public:
  /// Hidden scene objects cloned as the tick and the cross; the level removes them after 1 s itself.
  Weak<Object> wrongIconPrefab, correctIconPrefab;
  Weak<Button> fil, aslan, fare, slot, zebra;

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  Object* CloneIcon(const Weak<Object>& icon, Vec2 at);
  bool over = false;
};

}  // namespace qx
