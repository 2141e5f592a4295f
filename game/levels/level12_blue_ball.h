/*
 * The first contact with a collider tagged "Player" gives the right answer; over makes later
 * contacts do nothing.
 */
#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace qx {

class Level12_BlueBall : public Component {
 public:
  TemplateRef corr;
  SpriteRef green;

  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

 private:
  bool over = false;
};

}  // namespace qx
