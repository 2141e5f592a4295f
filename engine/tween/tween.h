#pragma once
// Tweens as time → value: a tween keeps elapsed time, the ease maps normalised time to progress,
// and the value for that progress goes to a setter. A tween holds closures and its target's
// liveness token, never the target itself, and ends silently when the target dies.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace qx {

/// How the loops of a tween follow each other: each from the start again, alternately forward
/// and backward, or each onwards from where the previous one ended.
enum class LoopType { Restart, Yoyo, Incremental };

/// The one name table of LoopType ("Yoyo").
const char* LoopTypeName(LoopType type);
bool ParseLoopType(const std::string& name, LoopType& out);

/// Tag to find tweens again: a string, an integer or the address of an object. An empty id
/// matches nothing.
class TweenId {
 public:
  TweenId() = default;
  TweenId(const char* text) {
    if (text) value_ = std::string(text);
  }
  TweenId(std::string text) : value_(std::move(text)) {}
  template <std::integral I>
  requires(!std::same_as<I, bool>) TweenId(I number) : value_(static_cast<std::int64_t>(number)) {}
  template <class T>
  TweenId(const T* object) {
    if (object) value_ = static_cast<const void*>(object);
  }

  bool Empty() const { return std::holds_alternative<std::monostate>(value_); }
  bool operator==(const TweenId&) const = default;
  /// For logs and QA: the text, the number, or "@" and the address.
  std::string ToString() const;

 private:
  std::variant<std::monostate, std::int64_t, std::string, const void*> value_;
};

/// A tween on its own moves time only: it waits, loops and calls its callbacks (a delayed call
/// is one). ValueTween and Sequence give that time a meaning. Always create tweens with
/// make_shared (the manager's factories do); hand them to a TweenManager to run.
///
/// Settings take effect when made before the tween starts, which is at its first step after its
/// delay. Callbacks run on the main thread inside TweenManager::Advance, or inside Kill or
/// Complete when those are called directly.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  using Callback = std::function<void()>;

  /// `duration`: seconds per loop (units per second once SetSpeedBased is on).
  explicit Tween(float duration = 0) : duration_(duration) {}
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // --- settings, fluent ---
  /// `overshoot` shapes the back eases (InBack, OutBack, InOutBack).
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  /// `loops` is the number of plays, each in one direction; -1 (any negative) loops forever and
  /// 0 counts as 1. A yoyo with an even count ends where it began.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Seconds before the tween starts; the start value is read when the delay is over.
  Tween& SetDelay(float seconds);
  Tween& SetDuration(float seconds);
  /// The end value is the start value plus the given one.
  Tween& SetRelative(bool relative = true);
  /// The duration given is a speed in units per second; one loop then lasts distance / speed,
  /// worked out when the tween starts (a speed of 0 or less jumps to the end). Not available
  /// inside a Sequence.
  Tween& SetSpeedBased(bool speedBased = true);
  Tween& SetId(TweenId id);
  /// The tween ends silently (no setter, no callbacks) as soon as this token reads dead.
  Tween& SetTarget(LifeRef target);
  Tween& SetTarget(const Lifetime& target) { return SetTarget(target.Token()); }
  /// Runs on real time, unaffected by the time scale (pause menus, ads).
  Tween& SetUpdate(bool unscaled);
  /// Once, when the tween starts (after its delay).
  Tween& OnStart(Callback fn);
  /// After every step while running (not during the delay), the final one included.
  Tween& OnUpdate(Callback fn);
  /// Once, when the tween reaches its end by time or by Complete().
  Tween& OnComplete(Callback fn);
  /// Once, when the tween ends by completion or by Kill; not when its target dies.
  Tween& OnKill(Callback fn);

  // --- control ---
  /// Stops where it is: no OnComplete. With `complete`, behaves as Complete() instead.
  void Kill(bool complete = false);
  /// Jumps to the end value (the end of the current loop when looping forever), calls
  /// OnUpdate and OnComplete, and ends. A tween still in its delay starts first.
  void Complete();
  void Pause();
  void Play();
  /// Advances by `dt` seconds, already chosen scaled or unscaled. TweenManager calls this;
  /// a tween inside a Sequence ignores it.
  void Step(float dt);

  // --- state ---
  /// Neither completed nor killed, and its target (if it has one) is alive.
  bool IsActive() const { return active_ && !TargetGone(); }
  /// Active and not paused (also while waiting out its delay).
  bool IsPlaying() const { return IsActive() && !paused_; }
  bool IsComplete() const { return complete_; }
  bool HasStarted() const { return started_; }
  /// Part of a Sequence, which controls it.
  bool IsNested() const { return nested_; }
  /// Seconds of one loop; for a speed-based tween known once it has started.
  float Duration() const { return duration_; }
  /// All loops, seconds; -1 when looping forever.
  float TotalDuration() const;
  /// Seconds run since the delay ended, across loops.
  float Elapsed() const { return position_; }
  int CompletedLoops() const;
  int Loops() const { return loops_; }
  LoopType GetLoopType() const { return loopType_; }
  Ease GetEase() const { return ease_; }
  float Overshoot() const { return overshoot_; }
  float Delay() const { return delay_; }
  bool IsRelative() const { return relative_; }
  bool IsSpeedBased() const { return speedBased_; }
  bool IsUnscaled() const { return unscaled_; }
  const TweenId& Id() const { return id_; }
  const LifeRef& Target() const { return target_; }

 protected:
  /// Called once at the start: reads start values, works out the end value and returns the
  /// distance one loop covers (used by speed-based tweens).
  virtual float Prepare() { return 0; }
  /// Shows eased `progress` (0 at the loop's start, 1 at its end; eases may overshoot) of loop
  /// number `loop`, counted from 0.
  virtual void Apply(float /*progress*/, int /*loop*/) {}
  /// Drops closures once the tween has ended for good, so nothing they captured outlives it.
  virtual void Release();
  bool TargetGone() const { return target_ && !target_->alive; }

 private:
  friend class Sequence;
  friend class TweenManager;

  bool Start();
  void RenderPosition(float position);
  void RenderLoop(int loop, float t);
  void Finish(int loop);
  int LastLoop() const;
  /// Seek for a tween inside a sequence: `time` counts from its place on the timeline.
  void Seek(float time);
  static void Fire(const Callback& fn) {
    if (fn) fn();
  }

  float duration_ = 0;
  float delay_ = 0;
  float overshoot_ = kDefaultOvershoot;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  Ease ease_ = kDefaultEase;
  bool relative_ = false;
  bool speedBased_ = false;
  bool unscaled_ = false;
  TweenId id_;
  LifeRef target_;
  Callback onStart_, onUpdate_, onComplete_, onKill_;

  bool active_ = true;
  bool paused_ = false;
  bool started_ = false;
  bool complete_ = false;
  bool finishing_ = false;
  bool nested_ = false;
  bool managed_ = false;
  bool endReached_ = false;  ///< nested: OnComplete already called for this pass
  float delayElapsed_ = 0;
  float position_ = 0;
};

using TweenPtr = std::shared_ptr<Tween>;

/// The value types a ValueTween can animate.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Color>;

namespace tween_math {
inline float Add(float a, float b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline float Sub(float a, float b) { return a - b; }
inline Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline float Mul(float a, float s) { return a * s; }
inline Vec2 Mul(Vec2 a, float s) { return a * s; }
inline Color Mul(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }
inline float Length(float a) { return std::fabs(a); }
inline float Length(Vec2 a) { return a.Length(); }
inline float Length(Color a) { return std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b + a.a * a.a); }
}  // namespace tween_math

/// Tweens one value of type T from a start to an end value through a getter and a setter.
/// The setter is called only while the target is alive; the getter once, when the tween starts
/// (unless From gave the start value).
template <TweenValue T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;

  ValueTween(Getter getter, Setter setter, T to, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), to_(to) {}

  /// Starts from `from` instead of reading the getter. Nothing is written before the tween runs.
  ValueTween& From(T from) {
    from_ = from;
    hasFrom_ = true;
    return *this;
  }
  /// Known once the tween has started.
  T StartValue() const { return from_; }
  /// The end of the first loop; known once the tween has started.
  T EndValue() const { return end_; }

 protected:
  float Prepare() override {
    if (!hasFrom_ && getter_) from_ = getter_();
    end_ = IsRelative() ? tween_math::Add(from_, to_) : to_;
    return tween_math::Length(tween_math::Sub(end_, from_));
  }

  void Apply(float progress, int loop) override {
    T a = from_, b = end_;
    if (GetLoopType() == LoopType::Incremental && loop > 0) {
      T change = tween_math::Sub(end_, from_);
      a = tween_math::Add(from_, tween_math::Mul(change, float(loop)));
      b = tween_math::Add(a, change);
    }
    if (!setter_) return;
    if (progress == 0)
      setter_(a);
    else if (progress == 1)
      setter_(b);
    else
      setter_(tween_math::Add(a, tween_math::Mul(tween_math::Sub(b, a), progress)));
  }

  void Release() override {
    Tween::Release();
    getter_ = nullptr;
    setter_ = nullptr;
  }

 private:
  Getter getter_;
  Setter setter_;
  T to_{};
  T from_{};
  T end_{};
  bool hasFrom_ = false;
};

}  // namespace qx
