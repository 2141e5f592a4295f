#pragma once
// Timed sequences: a list of steps (wait scaled seconds, wait real seconds, wait frames, wait
// until, call) owned by a component and advanced by the engine once per frame.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace qx {

class TimedSequence {
 public:
  TimedSequence& Wait(float seconds);
  TimedSequence& WaitUnscaled(float seconds);
  TimedSequence& WaitFrames(int frames);
  TimedSequence& WaitUntil(std::function<bool()> predicate);
  TimedSequence& Do(std::function<void()> action);
  bool Empty() const { return steps_.empty(); }

 private:
  friend class SequenceRunner;
  enum class Kind { Wait, WaitUnscaled, Frames, Until, Do };
  struct Step {
    Kind kind;
    float seconds = 0;
    int frames = 0;
    std::function<bool()> until;
    std::function<void()> action;
  };
  std::vector<Step> steps_;
};

struct SequenceState;

/// Weak handle of a running sequence.
class SequenceHandle {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<SequenceState> s) : state_(std::move(s)) {}
  bool Running() const;
  void Stop();

 private:
  std::weak_ptr<SequenceState> state_;
};

struct SequenceState {
  TimedSequence seq;
  size_t step = 0;
  float elapsed = 0;
  int frames = 0;
  LifeRef owner;
  const void* ownerPtr = nullptr;
  bool stopped = false;
  bool fresh = true;  ///< started this frame: time counts from the next one
};

/// Advances every running sequence; the engine owns one.
class SequenceRunner {
 public:
  /// `owner` gives the liveness token, `key` identifies the owner for StopOwner and ownerRunning.
  std::shared_ptr<SequenceState> Start(TimedSequence seq, const Lifetime* owner, const void* key);
  /// Runs due steps. `ownerRunning(ptr)` says whether the owner may run (active and enabled).
  void Advance(float scaledDt, float unscaledDt, const std::function<bool(const void*)>& ownerRunning);
  void StopOwner(const void* owner);
  /// Real seconds until a running sequence has a step due (0: one waits on frames or a
  /// condition, or just started); kNeverDue when none runs. Sequences whose owner may not run
  /// wait too.
  double NextDue(float timeScale, const std::function<bool(const void*)>& ownerRunning) const;
  size_t Count() const { return running_.size(); }
  void Clear() { running_.clear(); }

 private:
  std::vector<std::shared_ptr<SequenceState>> running_;
};

}  // namespace qx
