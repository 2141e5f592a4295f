/*
 * Judges the submitted count against correctValue: a wrong count can be tried again, a right one
 * locks submission.
 */
#pragma once
#include "game/levels/counter_level.h"

namespace qx {

class Level15 : public CounterLevel {
 public:
  int correctValue = 9;
  TemplateRef correctIconPrefab, wrongIconPrefab;
  static void Bind(Binder& b);

 protected:
  void Submitted(int count) override;

 private:
  bool over_ = false;
};

}  // namespace qx
