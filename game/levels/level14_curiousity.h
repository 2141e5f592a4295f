#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace qx {

class Level14_Curiousity : public Component {
 public:
  TemplateRef corr;
  SpriteRef deadCat;
  Weak<Object> panel;
  /// Where on the panel the "?" ends once it has done its work (the tombstone's face), and its size there.
  Vec2 engraving{16, 24};
  float engravingScale = 0.55f;

  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

 private:
  void FoldIntoStone(Object& at);
  static constexpr float kFoldSeconds = 0.4f;
  bool over = false;
};

}  // namespace qx
