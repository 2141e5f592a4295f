/*
 * Keeps the running tweens in one vector, steps them in the order they were added and drops the
 * ended ones. A killed tween stays in the vector until the Sweep that closes an Advance, so the
 * queries filter on activity and nesting themselves. Callbacks run inside Step and Kill and may
 * add tweens, so both loops go by index up to a size taken beforehand.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace qx {

TweenManager::~TweenManager() {
  for (auto& t : tweens_)
    if (!t->nested_) t->Release();
}

TweenPtr TweenManager::DelayedCall(float seconds, std::function<void()> fn, LifeRef target) {
  // A bare tween whose duration is the wait: `fn` is its OnComplete, so a plain Kill drops the
  // call and Complete makes it at once.
  auto tween = std::make_shared<Tween>(seconds);
  tween->OnComplete(std::move(fn)).SetTarget(std::move(target));
  return Add(std::move(tween));
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() { return Add(std::make_shared<Sequence>()); }

void TweenManager::AddTween(const TweenPtr& tween) {
  if (!tween || tween->managed_ || tween->nested_) return;
  tween->managed_ = true;
  tweens_.push_back(tween);
}

void TweenManager::Advance(float scaledDt, float unscaledDt) {
  // A nested run would step tweens twice, and its Sweep would shrink the vector under the outer
  // loop, whose count is fixed.
  if (advancing_) {
    Log::Warn("tweens: Advance called from inside a tween callback; ignored");
    return;
  }
  advancing_ = true;
  // Tweens added by callbacks land past `count` and wait for the next Advance.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenPtr tween = tweens_[i];  // a copy: callbacks may grow the vector
    tween->Step(tween->IsUnscaled() ? unscaledDt : scaledDt);
  }
  advancing_ = false;
  Sweep();
}

void TweenManager::Sweep() {
  std::erase_if(tweens_, [](const TweenPtr& t) {
    if (t->nested_) return true;  // now owned by its sequence
    // Paused tweens still count as active and stay; one whose target died is released here too.
    if (t->IsActive()) return false;
    t->Release();
    return true;
  });
}

int TweenManager::KillMatching(const std::function<bool(const Tween&)>& match, bool complete) {
  int killed = 0;
  const size_t count = tweens_.size();  // tweens made by OnComplete callbacks are not matched
  for (size_t i = 0; i < count; ++i) {
    TweenPtr tween = tweens_[i];
    // Checked afresh for each tween: an earlier one's callback may have ended it, and then it is
    // not counted.
    if (tween->nested_ || !tween->IsActive() || !match(*tween)) continue;
    tween->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenManager::KillById(const TweenId& id, bool complete) {
  // Two empty ids compare equal, so without this every untagged tween would match.
  if (id.Empty()) return 0;
  return KillMatching([&](const Tween& t) { return t.Id() == id; }, complete);
}

int TweenManager::KillTarget(const LifeRef& target, bool complete) {
  // Tweens without a target hold a null token, which would equal this one.
  if (!target) return 0;
  return KillMatching([&](const Tween& t) { return t.Target() == target; }, complete);
}

void TweenManager::KillAll(bool complete) {
  KillMatching([](const Tween&) { return true; }, complete);
}

int TweenManager::ActiveCount() const {
  return int(
      std::count_if(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return !t->nested_ && t->IsActive(); }));
}

bool TweenManager::IsTweening(const TweenId& id) const {
  if (id.Empty()) return false;
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const TweenPtr& t) { return !t->nested_ && t->IsActive() && t->Id() == id; });
}

bool TweenManager::AnyPlaying() const {
  return std::any_of(tweens_.begin(), tweens_.end(), [](const TweenPtr& t) { return !t->nested_ && t->IsPlaying(); });
}

TweenManager& Tweens(Context& context) { return context.Part<TweenManager>(); }
TweenManager& Tweens(const Component& component) { return Tweens(component.context()); }
TweenManager& Tweens(const Object& object) {
  Engine* e = object.engine();
  if (!e) {
    // A tween runs on its object's game: one outside every tree has none to run on.
    Log::Error("a tween of \"" + object.name + "\", which is in no engine's tree");
    std::abort();
  }
  return Tweens(e->context());
}

}  // namespace qx
