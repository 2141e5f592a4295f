#pragma once
#include <vector>

#include "game/levels/counter_level.h"

namespace qx {

class Level36 : public CounterLevel {
 public:
  static constexpr int answer = 10;
  /// The fish that turn round to face a player holding the phone upside down.
  std::vector<Weak<Object>> fish;
  void OnUpdate() override;
  static void Bind(Binder& b);

 protected:
  void Submitted(int count) override;

 private:
  /// The "level37" animation: every fish turns round, one after another.
  void PlayLevel37();
  bool isCompleted = false;
  bool asd = false;  ///< the upside-down animation has played
};

}  // namespace qx
