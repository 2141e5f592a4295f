#pragma once
// Owns every running tween and steps them once per frame.
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_sequence.h"

namespace qx {

class Component;
class Context;
class Object;

/// Runs tweens. The engine calls Advance once per frame, after the every-frame and after-update
/// callbacks; game code reaches its game's manager through Tweens(component), tests make their own.
///
/// Callbacks may create and kill tweens while Advance runs. A tween created during Advance
/// takes its first step in the next Advance; one created between frames takes it in the coming
/// Advance. Tweens step in the order they were created.
class TweenManager {
 public:
  TweenManager() = default;
  /// Ends every tween without callbacks; handles still held read inactive.
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  /// Tweens a value read by `getter` and written by `setter` to `to` over `duration` seconds.
  /// With a `target`, the tween ends silently once that token reads dead.
  template <TweenValue T>
  std::shared_ptr<ValueTween<T>> To(std::type_identity_t<std::function<T()>> getter,
                                    std::type_identity_t<std::function<void(T)>> setter, T to, float duration,
                                    LifeRef target = nullptr) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to, duration);
    tween->SetTarget(std::move(target));
    return Add(std::move(tween));
  }

  /// Tweens a free value from `from` to `to`, handing each step's value to `onUpdate`.
  template <TweenValue T>
  std::shared_ptr<ValueTween<T>> Value(T from, T to, float duration,
                                       std::type_identity_t<std::function<void(T)>> onUpdate,
                                       LifeRef target = nullptr) {
    auto tween = std::make_shared<ValueTween<T>>(nullptr, std::move(onUpdate), to, duration);
    tween->From(from);
    tween->SetTarget(std::move(target));
    return Add(std::move(tween));
  }

  /// Calls `fn` after `seconds` (scaled time unless SetUpdate(true)); Kill cancels it.
  TweenPtr DelayedCall(float seconds, std::function<void()> fn, LifeRef target = nullptr);

  /// An empty sequence, already running: fill it before the next Advance.
  std::shared_ptr<Sequence> CreateSequence();

  /// Runs a tween made elsewhere. Adding one twice, or a nested one, does nothing.
  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
    AddTween(tween);
    return tween;
  }

  /// Steps every tween by the scaled or, for SetUpdate(true) tweens, the unscaled time.
  void Advance(float scaledDt, float unscaledDt);

  /// Kills the tweens with this id (not those inside sequences); returns how many.
  int KillById(const TweenId& id, bool complete = false);
  /// Kills the tweens whose target is this token; returns how many.
  int KillTarget(const LifeRef& target, bool complete = false);
  int KillTarget(const Lifetime& target, bool complete = false) { return KillTarget(target.Token(), complete); }
  void KillAll(bool complete = false);

  /// Running tweens (a sequence counts once, paused ones count).
  int ActiveCount() const;
  bool IsTweening(const TweenId& id) const;
  /// A tween is running and not paused: the next Advance changes something.
  bool AnyPlaying() const;

 private:
  void AddTween(const TweenPtr& tween);
  int KillMatching(const std::function<bool(const Tween&)>& match, bool complete);
  void Sweep();

  std::vector<TweenPtr> tweens_;
  bool advancing_ = false;
};

/// The running game's manager, for a component and for code that holds an object of the tree.
TweenManager& Tweens(Context& context);
TweenManager& Tweens(const Component& component);
TweenManager& Tweens(const Object& object);

}  // namespace qx
