#pragma once
#include <string>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/scene/registry.h"

namespace qx {

/// The rain of Level32_new_cloud, played by state name as an animator would: "anim" lets the
/// drops fall from the cloud and the flowers stand up.
class Level32_Rain : public Component {
 public:
  std::vector<Weak<Object>> drops;
  std::vector<Weak<Object>> flowers;
  SpriteRef bloom;

  void Play(const std::string& state);
  static void Bind(Binder& b);
};

class Level32_new_cloud : public Component {
 public:
  Weak<Level32_Rain> anim;
  /// Where the cloud settles to rain (optional): right above the flowers.
  Weak<Object> rainSpot;

  void OnCollisionEnter2D(const Collision2D& c) override;
  static void Bind(Binder& b);

 private:
  bool over = false;
};

}  // namespace qx
