#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace qx {

class Level4 : public Component {
 public:
  static void Bind(Binder&) {}
};

/// The sun behind the clouds: every cloud leaving its area counts, and the fourth opens the flower.
class Level4_Sun : public Component {
 public:
  Weak<Object> flowerClose, flowerOpen;

  void OnTriggerExit2D(Collider2D& other) override;
  static void Bind(Binder& b);
  int TouchingCount() const { return touchingCount; }

 private:
  int touchingCount = 4;
};

}  // namespace qx
