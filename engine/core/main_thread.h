#pragma once
// Hands work from worker threads to the main (frame) thread. The engine runs what was posted at
// the start of each frame, before input and updates. One queue per running game
// (Context::mainThread); a worker keeps the shared queue it was given.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace qx {

class MainThreadQueue {
 public:
  /// Thread-safe: queue `fn` to run on the main thread.
  void Post(std::function<void()> fn) {
    {
      std::lock_guard lock(mutex_);
      queue_.push_back(std::move(fn));
    }
    if (auto wake = wake_.load()) wake();
  }
  /// Thread-safe to call: wakes the main thread if it sleeps waiting for input (a window's
  /// still screen), so posted work runs at once. Null: nothing to wake.
  void SetWake(void (*wake)()) { wake_.store(wake); }
  /// Main thread: runs everything queued so far (work posted meanwhile waits for the next call).
  void Drain() {
    std::vector<std::function<void()>> work;
    {
      std::lock_guard lock(mutex_);
      work.swap(queue_);
    }
    for (auto& fn : work) fn();
  }
  size_t Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
  }

 private:
  std::atomic<void (*)()> wake_{nullptr};
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
};

}  // namespace qx
