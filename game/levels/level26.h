#pragma once
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace qx {

/// The fridge: its door button opens it and lets the elephant in.
class Level26 : public Component {
 public:
  Weak<Image> fridge;
  SpriteRef fridgeOpen;
  Weak<Button> btn;
  /// Tagged "Player"; off until the door is open.
  Weak<Collider2D> fridgeColl;

  void OnCreate() override;
  void OnStart() override;
  static void Bind(Binder& b);
};

/// The elephant: dropped into the open fridge, it goes in.
class Lv26_fil : public Component {
 public:
  TemplateRef corr;
  Weak<Image> fridge;
  /// The fridge with the elephant inside.
  SpriteRef fridgeOpen;

  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

 private:
  bool over = false;
};

}  // namespace qx
