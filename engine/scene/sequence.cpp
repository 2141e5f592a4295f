/*
 * Runs scripted lists of waits and actions, advanced once per frame. The builder calls append
 * steps, Start queues a shared state, and Advance works through the steps until one is not
 * finished. Stopping only sets a flag, whether it comes from a handle, an owner or the last step;
 * Advance removes flagged entries at its end. NextDue tells the caller how long nothing needs
 * advancing.
 */
#include "engine/scene/sequence.h"

#include <algorithm>
#include <limits>

namespace qx {

TimedSequence& TimedSequence::Wait(float seconds) {
  steps_.push_back({Kind::Wait, seconds});
  return *this;
}
TimedSequence& TimedSequence::WaitUnscaled(float seconds) {
  steps_.push_back({Kind::WaitUnscaled, seconds});
  return *this;
}
TimedSequence& TimedSequence::WaitFrames(int frames) {
  steps_.push_back({Kind::Frames, 0, frames});
  return *this;
}
TimedSequence& TimedSequence::WaitUntil(std::function<bool()> predicate) {
  steps_.push_back({Kind::Until, 0, 0, std::move(predicate)});
  return *this;
}
TimedSequence& TimedSequence::Do(std::function<void()> action) {
  steps_.push_back({Kind::Do, 0, 0, nullptr, std::move(action)});
  return *this;
}

bool SequenceHandle::Running() const {
  auto s = state_.lock();
  return s && !s->stopped;
}
void SequenceHandle::Stop() {
  if (auto s = state_.lock()) s->stopped = true;
}

// The owner's token lets the runner notice its death without touching the owner, while the key
// serves StopOwner and the ownerRunning check.
std::shared_ptr<SequenceState> SequenceRunner::Start(TimedSequence seq, const Lifetime* owner, const void* key) {
  auto st = std::make_shared<SequenceState>();
  st->seq = std::move(seq);
  st->owner = owner ? owner->Token() : nullptr;
  st->ownerPtr = key;
  running_.push_back(st);
  return st;
}

void SequenceRunner::StopOwner(const void* owner) {
  for (auto& s : running_)
    if (s->ownerPtr == owner) s->stopped = true;
}

// Returns real seconds until the next needed pass: 0 means the next frame, infinity means nothing
// is waiting on time.
double SequenceRunner::NextDue(float timeScale, const std::function<bool(const void*)>& ownerRunning) const {
  double due = std::numeric_limits<double>::infinity();
  for (auto& s : running_) {
    if (s->stopped || s->step >= s->seq.steps_.size()) continue;
    if (s->owner && !s->owner->alive) return 0;  // swept on the next frame
    if (s->fresh) return 0;
    if (s->ownerPtr && !ownerRunning(s->ownerPtr)) continue;
    const auto& step = s->seq.steps_[s->step];
    if (step.kind == TimedSequence::Kind::Wait) {
      // Turns game time into real time: 1 second left at scale 0.5 is due in 2. At scale 0 the
      // wait cannot end, so it adds no due time.
      if (timeScale > 0) due = std::min(due, std::max(0.0, double(step.seconds - s->elapsed) / timeScale));
    } else if (step.kind == TimedSequence::Kind::WaitUnscaled) {
      due = std::min(due, std::max(0.0, double(step.seconds - s->elapsed)));
    } else {
      return 0;
    }
  }
  return due;
}

void SequenceRunner::Advance(float scaledDt, float unscaledDt, const std::function<bool(const void*)>& ownerRunning) {
  // Sequences started during this pass begin on the next frame.
  auto snapshot = running_;
  // Iterating over the copy keeps the loop valid when an action starts a sequence and running_
  // grows.
  for (auto& s : snapshot) {
    if (s->stopped) continue;
    if (s->owner && !s->owner->alive) {
      s->stopped = true;
      continue;
    }
    if (s->fresh) {
      // The first pass only clears the flag, so time from before the start is not counted.
      s->fresh = false;
      continue;
    }
    // A sequence whose owner is not running keeps its progress and resumes from there.
    if (s->ownerPtr && !ownerRunning(s->ownerPtr)) continue;
    float scaled = scaledDt, unscaled = unscaledDt;
    bool newFrame = true;
    while (!s->stopped && s->step < s->seq.steps_.size()) {
      auto& step = s->seq.steps_[s->step];
      bool done = false;
      switch (step.kind) {
        case TimedSequence::Kind::Wait:
          s->elapsed += scaled;
          // This frame's time is spent once, so a following wait gets only the overshoot: 0.48 +
          // 0.05 against a wait of 0.5 carries 0.03 on.
          scaled = 0;
          // The small tolerance keeps float rounding from costing an extra frame.
          if (s->elapsed + 1e-4f >= step.seconds) {
            scaled = std::max(0.f, s->elapsed - step.seconds);  // carry the overshoot to the next wait
            done = true;
          }
          break;
        case TimedSequence::Kind::WaitUnscaled:
          s->elapsed += unscaled;
          unscaled = 0;
          if (s->elapsed + 1e-4f >= step.seconds) {
            unscaled = std::max(0.f, s->elapsed - step.seconds);
            done = true;
          }
          break;
        case TimedSequence::Kind::Frames:
          // Counts at most one per pass, and only if the pass began on this step; reached after
          // another step, counting starts on the next frame.
          if (newFrame) ++s->frames;
          done = s->frames >= step.frames;
          break;
        case TimedSequence::Kind::Until:
          done = step.until && step.until();
          break;
        case TimedSequence::Kind::Do:
          if (step.action) step.action();
          done = true;
          break;
      }
      newFrame = false;
      if (!done) break;
      ++s->step;
      s->elapsed = 0;
      s->frames = 0;
      // An action may have destroyed the owner, so this is checked before the next step runs.
      if (s->owner && !s->owner->alive) s->stopped = true;
    }
    // A finished sequence is flagged like a stopped one, so Running() turns false and the sweep
    // below drops it.
    if (s->step >= s->seq.steps_.size()) s->stopped = true;
  }
  std::erase_if(running_, [](const std::shared_ptr<SequenceState>& s) { return s->stopped; });
}

}  // namespace qx
