#pragma once
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace qx {

class Level11_Cookie : public Component {
 public:
  TemplateRef correctIcon;
  Weak<Object> lv11;

  void OnStart() override;
  void OnLateUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

 private:
  /// Onto the friend's plate, then bite by bite; the friend's face and thought play "Fed".
  void Eat(Object& friendCard);
  Vec2 startPos;
  RectTransform* rt = nullptr;
  bool over = false;
};

}  // namespace qx
