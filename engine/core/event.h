#pragma once
// Events with zero or one argument. Listeners run in the order they were added; a listener whose
// owner (a component) is gone is skipped and dropped, so nothing calls into an unloaded scene.
#include <functional>
#include <vector>

#include "engine/core/handle.h"

namespace qx {

template <class... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;

  /// Adds a listener that lives as long as the event.
  void AddListener(Fn fn) { listeners_.push_back({std::move(fn), nullptr, false}); }
  /// Adds a listener that is skipped once `owner` has died.
  void AddListener(const Lifetime* owner, Fn fn) {
    listeners_.push_back({std::move(fn), owner ? owner->Token() : nullptr, owner != nullptr});
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t ListenerCount() const { return listeners_.size(); }

  /// Calls every listener present when Invoke starts; ones added meanwhile wait for the next call.
  /// A listener may destroy the event itself (a button whose click removes it), so once the
  /// listeners start the event is never touched again: the dead are dropped before, not after.
  void Invoke(Args... args) {
    std::erase_if(listeners_, [](const Listener& l) { return l.owned && !(l.owner && l.owner->alive); });
    if (listeners_.empty()) return;
    auto snapshot = listeners_;
    for (auto& l : snapshot) {
      if (l.owned && !(l.owner && l.owner->alive)) continue;
      l.fn(args...);
    }
  }

 private:
  struct Listener {
    Fn fn;
    LifeRef owner;
    bool owned;
  };
  std::vector<Listener> listeners_;
};

}  // namespace qx
