/*
 * Declares a component that handles 2D trigger contacts and binds no scene fields.
 */
#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace qx {

class Level55_Question : public Component {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder&) {}
};

}  // namespace qx
