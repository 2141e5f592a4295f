#pragma once
#include <vector>

#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/interaction/draggable_item.h"

namespace qx {

/// The boy and his balloon: whatever is dropped flies back, and the balloon bursts once.
class Level40 : public Component {
 public:
  std::vector<Weak<DraggableItem>> items;
  std::vector<Vec2> itemsStartPoses;
  Weak<Image> boy;
  SpriteRef smile;
  Weak<Object> heart;
  Weak<Image> balon;
  SpriteRef bomImage;

  void OnStart() override;
  /// Bursts the balloon and cheers the boy up, once.
  void Bom();
  /// Sends a let-go item back to its place in the tray.
  void SendHome(size_t i);
  static void Bind(Binder& b);

 private:
  bool over = false;
};

class level40_balon : public Component {
 public:
  Weak<qx::Level40> Level40;

  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);
};

}  // namespace qx
