/*
 * Holds the life cycle shared by all tweens: settings, start, stepping, loops and the end. A free
 * tween is driven by Step, which waits out the delay, calls Start once, renders the position and
 * hands over to Finish at the end. A nested tween ignores Step and the control calls and is placed
 * by Seek, which can also move it backwards. Both routes end in RenderLoop, which eases the time
 * and passes it to Apply. Callbacks may kill the tween, so active_ is checked again after them.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.h"

namespace qx {
namespace {

struct LoopTypeEntry {
  LoopType type;
  const char* name;
};
constexpr LoopTypeEntry kLoopTypeNames[] = {
    {LoopType::Restart, "Restart"}, {LoopType::Yoyo, "Yoyo"}, {LoopType::Incremental, "Incremental"}};

void WarnNested(const char* what) {
  Log::Warn(std::string("tween: ") + what + " ignored on a tween inside a sequence");
}

}  // namespace

const char* LoopTypeName(LoopType type) {
  for (const auto& e : kLoopTypeNames)
    if (e.type == type) return e.name;
  return "Unknown";
}

bool ParseLoopType(const std::string& name, LoopType& out) {
  for (const auto& e : kLoopTypeNames) {
    // Unlike ParseEase, this match is case-sensitive: "yoyo" is refused.
    if (name == e.name) {
      out = e.type;
      return true;
    }
  }
  return false;
}

std::string TweenId::ToString() const {
  if (auto* n = std::get_if<std::int64_t>(&value_)) return std::to_string(*n);
  if (auto* s = std::get_if<std::string>(&value_)) return *s;
  if (auto* p = std::get_if<const void*>(&value_)) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "@%p", *p);
    return buf;
  }
  return "";
}

// --- settings ---

Tween& Tween::SetEase(Ease ease, float overshoot) {
  ease_ = ease;
  overshoot_ = overshoot;
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  // Any negative count becomes -1, the mark for endless, and 0 becomes 1, so loops_ is either -1
  // or at least 1.
  loops_ = loops < 0 ? -1 : std::max(loops, 1);
  loopType_ = type;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(seconds, 0.f);
  return *this;
}
Tween& Tween::SetDuration(float seconds) {
  duration_ = std::max(seconds, 0.f);
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}
Tween& Tween::SetSpeedBased(bool speedBased) {
  if (nested_ && speedBased) {
    WarnNested("SetSpeedBased");
    return *this;
  }
  speedBased_ = speedBased;
  return *this;
}
Tween& Tween::SetId(TweenId id) {
  id_ = std::move(id);
  return *this;
}
Tween& Tween::SetTarget(LifeRef target) {
  target_ = std::move(target);
  return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}
Tween& Tween::OnStart(Callback fn) {
  onStart_ = std::move(fn);
  return *this;
}
Tween& Tween::OnUpdate(Callback fn) {
  onUpdate_ = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(Callback fn) {
  onComplete_ = std::move(fn);
  return *this;
}
Tween& Tween::OnKill(Callback fn) {
  onKill_ = std::move(fn);
  return *this;
}

// --- control ---

void Tween::Kill(bool complete) {
  if (nested_) return WarnNested("Kill");
  if (complete) return Complete();
  if (!active_) return;
  auto self = weak_from_this().lock();  // a callback may drop the caller's last reference
  // Cleared before the callback, so a Kill made from inside onKill_ returns early instead of
  // firing it again.
  active_ = false;
  if (!TargetGone()) Fire(onKill_);
}

void Tween::Complete() {
  if (nested_) return WarnNested("Complete");
  if (!IsActive()) return;
  auto self = weak_from_this().lock();
  // A tween completed during its delay still has to start, since Prepare and onStart_ set up what
  // the final render uses.
  if (!started_ && !Start()) return;
  int loop = LastLoop();
  // An endless tween has no last loop, so it ends the current one: position 2.5 with duration 1
  // finishes loop 2.
  if (loops_ < 0 && duration_ > 0) loop = int(std::floor(position_ / duration_));
  Finish(loop);
}

void Tween::Pause() {
  if (nested_) return WarnNested("Pause");
  paused_ = true;
}
void Tween::Play() {
  if (nested_) return WarnNested("Play");
  paused_ = false;
}

void Tween::Step(float dt) {
  if (nested_ || !active_ || paused_) return;
  if (TargetGone()) {
    active_ = false;
    return;
  }
  auto self = weak_from_this().lock();
  // Negative and NaN steps count as 0, so the position cannot run backwards here.
  if (!(dt > 0)) dt = 0;
  if (!started_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay_) return;
    // Time beyond the delay is kept: a delay of 0.5 with 0.48 elapsed and a step of 0.04 starts
    // the tween 0.02 in.
    dt = delayElapsed_ - delay_;
    if (!Start()) return;
  }
  position_ += dt;
  float total = TotalDuration();
  // A zero duration finishes at once even when endless, as there is no loop length to divide the
  // position by.
  if (duration_ <= 0 || (total >= 0 && position_ >= total)) {
    if (total >= 0) position_ = total;
    Finish(LastLoop());
    return;
  }
  RenderPosition(position_);
  if (active_) Fire(onUpdate_);
}

// --- state ---

float Tween::TotalDuration() const { return loops_ < 0 ? -1 : duration_ * float(loops_); }

int Tween::CompletedLoops() const {
  if (complete_) return loops_ < 0 ? 1 : loops_;
  if (duration_ <= 0) return 0;
  int done = int(std::floor(position_ / duration_));
  return loops_ < 0 ? done : std::min(done, loops_);
}

void Tween::Release() {
  active_ = false;
  // Dropping the callbacks also frees what they captured, such as a shared pointer back to this
  // tween that would keep it alive.
  onStart_ = onUpdate_ = onComplete_ = onKill_ = nullptr;
}

// --- internals ---

bool Tween::Start() {
  if (TargetGone()) {
    active_ = false;
    return false;
  }
  started_ = true;
  float distance = Prepare();
  // Until this point a speed-based tween keeps its speed in duration_; a distance of 300 at speed
  // 150 becomes 2 seconds.
  if (speedBased_) duration_ = duration_ > 0 ? distance / duration_ : 0;
  Fire(onStart_);
  return IsActive();
}

int Tween::LastLoop() const { return loops_ < 0 ? 0 : loops_ - 1; }

void Tween::RenderPosition(float position) {
  if (duration_ <= 0) return RenderLoop(LastLoop(), 1);
  int loop = int(std::floor(position / duration_));
  // The exact end belongs to the last loop: 3 loops of 1 second at position 3 render loop 2 at t =
  // 1, not the start of a fourth.
  if (loops_ >= 0 && loop >= loops_) return RenderLoop(loops_ - 1, 1);
  RenderLoop(loop, position / duration_ - float(loop));
}

void Tween::RenderLoop(int loop, float t) {
  if (TargetGone()) {
    active_ = false;
    return;
  }
  // Odd yoyo loops run the eased curve in reverse, so loop 1 at t = 0.25 shows the value of 0.75,
  // and two loops end back at the start.
  bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  Apply(ApplyEase(ease_, backward ? 1 - t : t, overshoot_), loop);
}

void Tween::Finish(int loop) {
  if (finishing_) return;  // Complete() called from the final OnUpdate
  finishing_ = true;
  RenderLoop(loop, 1);
  if (active_) Fire(onUpdate_);
  finishing_ = false;
  if (!IsActive()) return;
  // Cleared before onComplete_, so a Kill from that callback does nothing and onKill_ is not fired
  // twice.
  active_ = false;
  complete_ = true;
  Fire(onComplete_);
  Fire(onKill_);
}

void Tween::Seek(float time) {
  if (!IsActive()) return;
  float total = TotalDuration();
  time = std::clamp(time, 0.f, delay_ + total);
  if (time < delay_) {
    // Moving back before the end re-arms onComplete_, which Seek fires once per arrival at the
    // end. Seek leaves active_ set there, so the tween can be rewound and played again.
    endReached_ = false;
    if (!started_) return;
    position_ = 0;
    RenderLoop(0, 0);
    if (IsActive()) Fire(onUpdate_);
    return;
  }
  if (!started_ && !Start()) return;
  position_ = time - delay_;
  bool atEnd = position_ >= total;
  if (atEnd)
    RenderLoop(LastLoop(), 1);
  else
    RenderPosition(position_);
  if (!IsActive()) return;
  Fire(onUpdate_);
  if (!atEnd) {
    endReached_ = false;
  } else if (!endReached_) {
    endReached_ = true;
    Fire(onComplete_);
  }
}

}  // namespace qx
