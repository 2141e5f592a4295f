/*
 * Builds a timeline in seconds, then plays it by moving a cursor along it. Adopt takes a tween
 * over from its manager, and Place records its span and stretches the length. Once running, Apply
 * turns progress into cursor moves, and MoveTo seeks the tweens and fires the callbacks that a
 * move crosses. The layout can change only until the sequence starts or ends.
 */
#include "engine/tween/tween_sequence.h"

#include <algorithm>

#include "engine/core/log.h"

namespace qx {

bool Sequence::CanChange(const char* what) const {
  if (!HasStarted() && IsActive()) return true;
  Log::Warn(std::string("sequence: ") + what + " ignored once the sequence has started or ended");
  return false;
}

bool Sequence::Adopt(const TweenPtr& tween) {
  if (!tween || tween.get() == this) return false;
  if (tween->nested_ || tween->HasStarted() || !tween->IsActive()) {
    Log::Warn("sequence: a tween that is nested, started or ended cannot be added");
    return false;
  }
  tween->nested_ = true;  // its manager drops it at the next sweep
  if (tween->speedBased_) {
    Log::Warn("sequence: speed-based tween added; its speed is taken as a duration");
    tween->speedBased_ = false;
  }
  if (tween->loops_ < 0) {
    Log::Warn("sequence: endless tween added; it plays one loop");
    tween->loops_ = 1;
  }
  return true;
}

void Sequence::Place(float time, TweenPtr tween) {
  // With the length at 2, appending a 1 second tween with a 0.5 second delay gives the span 2 to
  // 3.5, and the next Append starts at 3.5.
  float end = time + tween->Delay() + tween->TotalDuration();
  lastStart_ = time;
  length_ = std::max(length_, end);
  items_.push_back({time, end, std::move(tween), nullptr});
}

Sequence& Sequence::Append(TweenPtr tween) {
  if (CanChange("Append") && Adopt(tween)) Place(length_, std::move(tween));
  return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
  // Intervals and callbacks leave lastStart_ alone, so a Join after them still lines up with the
  // last tween placed.
  if (CanChange("Join") && Adopt(tween)) Place(lastStart_, std::move(tween));
  return *this;
}

Sequence& Sequence::Insert(float time, TweenPtr tween) {
  if (CanChange("Insert") && Adopt(tween)) Place(std::max(time, 0.f), std::move(tween));
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (CanChange("AppendInterval")) length_ += std::max(seconds, 0.f);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) { return InsertCallback(length_, std::move(fn)); }

Sequence& Sequence::InsertCallback(float time, Callback fn) {
  if (!CanChange("InsertCallback")) return *this;
  time = std::max(time, 0.f);
  length_ = std::max(length_, time);
  items_.push_back({time, time, nullptr, std::move(fn)});
  return *this;
}

float Sequence::Prepare() {
  SetDuration(length_);
  return 0;
}

void Sequence::Apply(float progress, int loop) {
  // Play out the loops this step leaves behind, so their callbacks fire and a restart rewinds.
  while (loop_ < loop && IsActive()) {
    MoveTo(LoopRunsBackward(loop_) ? 0 : length_);
    ++loop_;
    // A forward loop starts over: the move to 0 rewinds the tweens, and the cursor at -1 lets
    // callbacks at time 0 fire again. A backward Yoyo loop carries on from the end.
    if (!LoopRunsBackward(loop_)) {
      MoveTo(0);
      cursor_ = -1;
    }
  }
  if (IsActive()) MoveTo(progress * length_);
}

void Sequence::MoveTo(float time) {
  float from = cursor_;
  cursor_ = time;
  auto self = weak_from_this().lock();
  if (time >= from) {
    for (size_t i = 0; i < items_.size() && IsActive(); ++i) {
      const Item& item = items_[i];
      if (item.callback) {
        // The span excludes `from` and includes `time`, so a callback at 1 fires on a move from
        // 0.5 to 1 and not again from 1 to 1.5.
        if (item.start > from && item.start <= time) Fire(item.callback);
      } else if (item.end > from && item.start <= time) {
        item.tween->Seek(time - item.start);
      }
    }
  } else {
    // Going back runs in reverse order, so where two tweens write the same value, the one added
    // first writes last.
    for (size_t i = items_.size(); i-- > 0 && IsActive();) {
      const Item& item = items_[i];
      if (item.tween && item.start < from && item.end >= time) item.tween->Seek(time - item.start);
    }
  }
}

void Sequence::Release() {
  Tween::Release();
  for (auto& item : items_)
    if (item.tween) item.tween->Release();
  items_.clear();
}

}  // namespace qx
