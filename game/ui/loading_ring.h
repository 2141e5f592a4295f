#pragma once
// The small ring shown while a level waits for its pictures and sounds (a browser fetches the
// later levels after the start): its dots light up clockwise from the top as the bytes arrive, and it goes once the
// level opens. It lets touches through, so the player may still go elsewhere.
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qx {

class LoadingRing : public Component {
 public:
  static constexpr int kDots = 12;

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  /// Every frame while a scene waits or the ring still shows; else only input changes anything.
  double NextDue() const override;
  bool Showing() const;
  /// Dots lit for the bytes that arrived so far.
  int LitDots() const { return lit_; }

 private:
  void Build();
  void Show(float fraction);
  Weak<Object> root_, spinner_;
  Weak<Text> label_;
  Weak<Image> dots_[kDots];
  int lit_ = 0;
  float blink_ = 0;
};

}  // namespace qx
