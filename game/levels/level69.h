#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace qx {

/// The garden of the lost bone; it only holds the scene's pictures, the shovel and the bone act.
class Level69 : public Component {
 public:
  Weak<Object> bump, hole, dog, dog2;
  Weak<Image> kid;
  SpriteRef kidHappy;

  static void Bind(Binder& b);
};

/// Digs the mound open, which uncovers the bone.
class Level69_shovel : public Component {
 public:
  Weak<Object> hole, bump;

  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);
};

/// The bone given back to the dog.
class Level69_bone : public Component {
 public:
  Weak<Object> dog, dog2, kid, kidSmile;

  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

 private:
  bool over = false;
};

}  // namespace qx
