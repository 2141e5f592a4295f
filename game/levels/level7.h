#pragma once
#include "engine/ui/text.h"

namespace qx {

class Level7_Apple;

class Level7 : public Component {
 public:
  TemplateRef correctPrefab, applePrefab;
  Weak<Text> questionTextField;

  int catchReq() const { return _catchReq; }
  /// Also rewrites the question with the number still to catch.
  void setCatchReq(int value);
  /// Spawns one apple, then again after 0.5 to 1.5 s, until the level is over.
  void InstantiateApple();

  void OnStart() override;
  static void Bind(Binder& b);

  bool gameOver = false;

 private:
  void Caught(bool falling, Vec2 at);
  int _catchReq = 5;
  int fallingCount_ = 0, risingCount_ = 0;  ///< apples are named fallingApple1, risingApple1, ...
};

}  // namespace qx
