#include "game/core/ad_workers.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace qx {

#ifdef __EMSCRIPTEN__
AdWorkers::AdWorkers() : mode_(Mode::kOnFrame) {}
#else
AdWorkers::AdWorkers() : mode_(Mode::kThreads) {}
#endif

AdWorkers::~AdWorkers() { CancelAndJoin(); }

void AdWorkers::SetMode(Mode mode) {
  CancelAndJoin();
  mode_ = mode;
}

void AdWorkers::Run(std::function<void()> fn) {
  double now = clock();
  Start(now, std::move(fn));
}

void AdWorkers::RunAfter(double seconds, std::function<void()> fn) {
  double now = clock();
  Start(now + seconds, std::move(fn));
}

void AdWorkers::Start(double due, std::function<void()> fn) {
  Reap();
  auto w = std::make_shared<Worker>();
  w->due = due;
  if (mode_ == Mode::kOnFrame) w->fn = std::move(fn);
  {
    std::lock_guard lock(mu_);
    workers_.push_back(w);
  }
  if (mode_ == Mode::kOnFrame) return;
  w->thread = std::thread([this, w, fn = std::move(fn)] {
    {
      std::unique_lock lock(mu_);
      cv_.wait(lock, [&] { return clock_ >= w->due || cancel_; });
      // Work that is due runs even during shutdown; only waits that have not finished are dropped.
      if (clock_ < w->due) {
        w->done = true;
        cv_.notify_all();
        return;
      }
    }
    fn();
    {
      std::lock_guard lock(mu_);
      w->done = true;
    }
    cv_.notify_all();
  });
}

void AdWorkers::Advance(double seconds) {
  if (mode_ == Mode::kOnFrame) {
    {
      std::lock_guard lock(mu_);
      clock_ += seconds;
    }
    RunDueOnFrame();
    return;
  }
  bool settled = false;
  {
    std::unique_lock lock(mu_);
    clock_ += seconds;
    cv_.notify_all();
    settled = cv_.wait_for(lock, std::chrono::seconds(1), [&] {
      for (auto& w : workers_)
        if (!w->done && w->due <= clock_) return false;
      return true;
    });
  }
  if (!settled) Log::Warn("ads: a worker thread is still busy after 1 s; the frame goes on without it");
  Reap();
}

void AdWorkers::RunDueOnFrame() {
  // Earliest due first, then in the order started; work started by work that runs here and is
  // already due runs in this same advance, as a thread of its own would have.
  for (;;) {
    std::shared_ptr<Worker> next;
    {
      std::lock_guard lock(mu_);
      for (auto& w : workers_)
        if (!w->done && w->due <= clock_ && (!next || w->due < next->due)) next = w;
      if (!next) break;
      next->done = true;
    }
    auto fn = std::move(next->fn);
    next->fn = nullptr;
    fn();
  }
  Reap();
}

int AdWorkers::Busy() {
  std::lock_guard lock(mu_);
  int n = 0;
  for (auto& w : workers_) n += w->done ? 0 : 1;
  return n;
}

double AdWorkers::NextDue() {
  std::lock_guard lock(mu_);
  double due = std::numeric_limits<double>::infinity();
  for (auto& w : workers_)
    if (!w->done) due = std::min(due, std::max(0.0, w->due - clock_));
  return due;
}

double AdWorkers::clock() {
  std::lock_guard lock(mu_);
  return clock_;
}

void AdWorkers::Reap() {
  std::vector<std::shared_ptr<Worker>> finished;
  {
    std::lock_guard lock(mu_);
    std::erase_if(workers_, [&](const std::shared_ptr<Worker>& w) {
      if (!w->done) return false;
      finished.push_back(w);
      return true;
    });
  }
  for (auto& w : finished)
    if (w->thread.joinable()) w->thread.join();
}

void AdWorkers::CancelAndJoin() {
  // As with threads, work already due still runs; only waits are dropped.
  if (mode_ == Mode::kOnFrame) RunDueOnFrame();
  std::vector<std::shared_ptr<Worker>> all;
  {
    std::lock_guard lock(mu_);
    cancel_ = true;
    all.swap(workers_);
  }
  cv_.notify_all();
  for (auto& w : all)
    if (w->thread.joinable()) w->thread.join();
  std::lock_guard lock(mu_);
  cancel_ = false;
}

namespace {

// Drives the ad clock from the frame, on unscaled time like the video card's countdown.
class AdFrameSync : public EngineSystem {
 public:
  void OnAnimate(Engine& engine, float, float unscaledDt) override {
    AdWorkers::In(engine.context()).Advance(unscaledDt);
  }
  double NextDue(Engine& engine) override { return AdWorkers::In(engine.context()).NextDue(); }
};
QX_SYSTEM(AdFrameSync);

}  // namespace
}  // namespace qx
