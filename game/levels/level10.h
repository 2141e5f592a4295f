#pragma once
#include "engine/scene/registry.h"

namespace qx {

/// Marks the draggable OK button of Level10.
class Level10_Ok : public Component {};

class Level10 : public Component {
 public:
  Weak<Object> ok;
  TemplateRef correctPrefab;
  static constexpr float kLeaveSeconds = 0.5f;

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

 private:
  /// Puts a fresh button at its start in place of the one pushed too far right.
  void ResetOk();
  /// Sends the button off the left edge once it is out far enough.
  void Leave(Object& button);
  bool gameOver = false;
  Vec2 startPos;
};

}  // namespace qx
