#pragma once
#include "engine/core/input.h"
#include "engine/ui/image.h"

namespace qx {

class Level33 : public Component {
 public:
  Weak<Image> door;
  SpriteRef doorOpen;
  Weak<Image> kedi;
  SpriteRef kediSmile;
  /// Hangs on the closed door; gone once it swings open.
  Weak<Object> padlock;

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

  bool opened = false;

 private:
  /// The wrong side down: the door rattles in its frame and stays shut.
  void Rattle();
  DeviceOrientation last_ = DeviceOrientation::Unknown;
};

}  // namespace qx
