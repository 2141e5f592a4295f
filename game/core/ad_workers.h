#pragma once
// The worker threads of the stand-in ad services. A notification runs on a short thread of its
// own; a load waits on its thread until enough frame time has passed. Each frame the main thread
// advances the ad clock and waits (briefly, bounded) until the work that is due has reported, so
// a load finishes on the same frame in every run and a reward posted by a worker is paid on the
// next frame. Threads only touch their own copies of the callbacks, the main-thread queue and
// this object, and are all joined before it goes away.
// On the web the page has no threads: the same work runs on the frame instead, at the same point
// of the frame (the clock's advance), in the order it falls due.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace qx {

class Context;

class AdWorkers {
 public:
  /// The game's workers.
  static AdWorkers& In(Context& context);
  /// On threads, or on the frame (the browser build's way).
  enum class Mode { kThreads, kOnFrame };
  AdWorkers();
  ~AdWorkers();
  AdWorkers(const AdWorkers&) = delete;
  AdWorkers& operator=(const AdWorkers&) = delete;

  /// Runs `fn` on a new thread at once.
  void Run(std::function<void()> fn);
  /// Runs `fn` on a new thread once `seconds` of frame time have passed; a cancelled wait never runs it.
  void RunAfter(double seconds, std::function<void()> fn);
  /// Main thread, once per frame: advances the ad clock and waits until every due worker is done.
  void Advance(double seconds);
  /// Threads not yet finished.
  int Busy();
  /// Seconds of frame time until the next waiting work is due (0: some is due or running);
  /// infinity when none waits.
  double NextDue();
  /// Cancels waits that have not run and joins every thread (shutdown, tests).
  void CancelAndJoin();
  double clock();
  /// Switches how work runs (tests of both ways); work still waiting is cancelled first.
  void SetMode(Mode mode);
  Mode mode() const { return mode_; }

 private:
  struct Worker {
    std::thread thread;
    std::function<void()> fn;  // on the frame: the work, run when due
    double due = 0;
    bool done = false;
  };
  void Start(double due, std::function<void()> fn);
  void RunDueOnFrame();
  void Reap();

  Mode mode_;
  std::mutex mu_;
  std::condition_variable cv_;
  double clock_ = 0;
  bool cancel_ = false;
  std::vector<std::shared_ptr<Worker>> workers_;
};

}  // namespace qx
