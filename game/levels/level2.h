#pragma once
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace qx {

class Level2 : public Component {
 public:
  static void Bind(Binder&) {}
};

/// A burner the torch can light (trigger area tagged "Enemy").
class Level2_Burner : public Component {
 public:
  /// The one burner whose flames reach every other burner.
  bool isEverything = false;
  std::vector<Weak<Object>> burnPoints;

  /// The torch has touched it (its flames may have gone out since).
  bool lit = false;

  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);
};

/// The draggable torch (tagged "Player").
class Level2_Mesale : public Component {
 public:
  Weak<Object> mesaleTutan;

  void OnStart() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

 private:
  bool completed = false;
};

}  // namespace qx
