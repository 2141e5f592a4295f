#pragma once
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qx {

/// The empty lamp socket of the dark room: the bulb brought to it lights the room.
class Level57 : public Component {
 public:
  std::vector<Weak<Text>> texts;
  Weak<Button> cat;
  Weak<Image> black;

  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

 private:
  void Lit();

  bool whited = false;
};

}  // namespace qx
