#pragma once
#include <functional>

#include "engine/core/event.h"
#include "engine/scene/registry.h"

namespace qx {

class Level7_Apple : public Component {
 public:
  Event<> Clicked;

  /// Falling apples move down, rising ones up, at 1000 to 1099 units per second.
  Level7_Apple* Init(bool falling);
  Level7_Apple* OnClicked(std::function<void()> listener);
  float speed() const { return speed_; }

  void OnLateUpdate() override;
  static void Bind(Binder&) {}

 private:
  float speed_ = 0;
};

}  // namespace qx
