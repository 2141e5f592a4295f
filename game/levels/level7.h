#pragma once
#include <vector>

#include "engine/ui/text.h"

namespace qx {

class Level7_Apple;

class Level7 : public Component {
 public:
  TemplateRef correctPrefab, applePrefab;
  Weak<Text> questionTextField;
  /// The apples shown in the basket, one per falling apple caught (hidden at the start).
  std::vector<Weak<Object>> basketApples;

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
  /// Shows as many basket apples as have been caught; a new one flies in from `from` (world).
  void FillBasket(Vec2 from);
  int _catchReq = 5;
  int startReq_ = 5;
  std::vector<Vec2> basketHomes_;
  int fallingCount_ = 0, risingCount_ = 0;  ///< apples are named fallingApple1, risingApple1, ...
};

}  // namespace qx
