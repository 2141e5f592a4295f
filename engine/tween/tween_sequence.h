#pragma once
// A sequence lays tweens and callbacks out on one timeline and plays it as a single tween.
#include <vector>

#include "engine/tween/tween.h"

namespace qx {

/// Tweens and callbacks on one timeline, played as one tween: loops, delay, ease (Linear unless
/// set, applied to the timeline's time), pause and kill act on the whole. Incremental loops
/// play as Restart.
///
/// A tween added here belongs to the sequence: it leaves its manager, its own Kill, Complete,
/// Pause and Play do nothing, and KillById does not find it. It reads its start value when the
/// timeline first reaches it and keeps that value across the sequence's loops, so a restarted
/// loop starts from the same place. A speed-based tween loses that setting and takes its speed
/// as seconds (its length must be known when placed); one looping forever is cut to one loop. Nested tweens call
/// OnStart, OnUpdate and OnComplete (each time the timeline passes their end going forward),
/// never OnKill.
/// Callbacks fire when the timeline passes their time going forward.
class Sequence final : public Tween {
 public:
  Sequence() { SetEase(Ease::Linear); }

  /// Places `tween` after everything so far.
  Sequence& Append(TweenPtr tween);
  /// Places `tween` at the start of the previously placed tween, so both play together.
  Sequence& Join(TweenPtr tween);
  /// Places `tween` at `time` seconds on the timeline.
  Sequence& Insert(float time, TweenPtr tween);
  /// Makes the timeline `seconds` longer.
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback fn);
  Sequence& InsertCallback(float time, Callback fn);

  /// Seconds of one play of the timeline.
  float TimelineLength() const { return length_; }

 protected:
  float Prepare() override;
  void Apply(float progress, int loop) override;
  void Release() override;

 private:
  struct Item {
    float start = 0;
    float end = 0;
    TweenPtr tween;
    Callback callback;
  };
  bool CanChange(const char* what) const;
  bool Adopt(const TweenPtr& tween);
  void Place(float time, TweenPtr tween);
  bool LoopRunsBackward(int loop) const { return GetLoopType() == LoopType::Yoyo && loop % 2 == 1; }
  /// Moves the timeline cursor to `time`, seeking every tween whose span the move crosses.
  void MoveTo(float time);

  std::vector<Item> items_;
  float length_ = 0;
  float lastStart_ = 0;
  float cursor_ = -1;  ///< before the start, so items at time 0 count as crossed
  int loop_ = 0;
};

}  // namespace qx
