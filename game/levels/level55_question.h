#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace qx {

class Level55_Question : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder&) {}
  static constexpr float kSnapSeconds = 0.35f;

 private:
  /// The mark shrinks to the question's size and stands right after its last word.
  void Snap(Object& mark);
};

}  // namespace qx
