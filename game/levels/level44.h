#pragma once
#include <optional>

#include "engine/ui/button.h"

namespace qx {

class Level44 : public Component {
 public:
  Weak<Object> cats;  ///< the row that slides
  Weak<Button> cat1, cat2, cat3, cat4;
  /// The sleeper's Zzz, peeking in at the edge; with the slide it settles beside the sleeper at
  /// zzzInView (anchored position).
  Weak<Object> zzz;
  Vec2 zzzInView;

  static constexpr float threshold = 0.2f;  ///< viewport width a left swipe must cover

  void OnStart() override;
  void OnUpdate() override;
  static void Bind(Binder& b);

  bool Slided() const { return slided; }

 private:
  void Slide();
  bool slided = false;
  bool over = false;
  std::optional<float> startX;
  float slideAmount = 0;
};

}  // namespace qx
