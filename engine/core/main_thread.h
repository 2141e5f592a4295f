#pragma once
// Hands work from worker threads to the main (frame) thread. The engine runs what was posted at
// the start of each frame, before input and updates.
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace qx {

class MainThread {
 public:
  /// Thread-safe: queue `fn` to run on the main thread.
  static void Post(std::function<void()> fn) {
    {
      std::lock_guard lock(Mutex());
      Queue().push_back(std::move(fn));
    }
    if (auto wake = Wake().load()) wake();
  }
  /// Thread-safe to call: wakes the main thread if it sleeps waiting for input (a window's
  /// still screen), so posted work runs at once. Null: nothing to wake.
  static void SetWake(void (*wake)()) { Wake().store(wake); }
  /// Main thread: runs everything queued so far (work posted meanwhile waits for the next call).
  static void Drain() {
    std::vector<std::function<void()>> work;
    {
      std::lock_guard lock(Mutex());
      work.swap(Queue());
    }
    for (auto& fn : work) fn();
  }
  static size_t Pending() {
    std::lock_guard lock(Mutex());
    return Queue().size();
  }

 private:
  static std::atomic<void (*)()>& Wake() {
    static std::atomic<void (*)()> wake{nullptr};
    return wake;
  }
  static std::mutex& Mutex() {
    static std::mutex m;
    return m;
  }
  static std::vector<std::function<void()>>& Queue() {
    static std::vector<std::function<void()>> q;
    return q;
  }
};

}  // namespace qx
