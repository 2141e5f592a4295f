/*
 * The first trigger contact moves another object here; the right answer follows on its arrival.
 */
#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace qx {

class Level45_red : public Component {
 public:
  Weak<Object> bull;

  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

 private:
  bool over = false;
};

}  // namespace qx
