/*
 * The first trigger contact restores the question and hides the letter; the right answer follows
 * 1.5 s later.
 */
#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"

namespace qx {

class Level41_L : public Component {
 public:
  Weak<Text> q;

  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

 private:
  bool over = false;
};

}  // namespace qx
