// The QA host of the real app (headless): frames, screenshots and the settable clock.
#include <cstdio>

#include "engine/platform/app.h"
#include "engine/platform/frame.h"
#include "engine/platform/headless_services.h"
#include "engine/qa/runner.h"

namespace qx {
namespace {

class AppQaHost : public QaHost {
 public:
  explicit AppQaHost(App& app) : app_(app) {}
  Engine& engine() override { return app_.engine(); }
  // Advances by a fixed 1/60 s, so frame counts rather than wall time set a script's pace. A quit
  // cannot be returned from here, so it leaves as an exception carrying the stop signal, past
  // whichever command was stepping.
  void Step() override {
    if (Frame(app_, app_.host(), 1.0f / 60.0f) == FrameEnd::Quit) throw QaInterrupted(App::StopSignal());
  }
  bool SaveScreenshot(const std::string& path, std::string& error) override {
    // Renders the current state before saving, so the picture includes what commands changed since
    // the last Step.
    app_.Render();
    return app_.SaveScreenshot(path, error);
  }
  bool SetClock(Clock::time_point now, std::string& error) override {
    // Null means this is not a headless run; the script then gets an error and the clock is left
    // alone.
    if (auto* h = app_.headlessServices()) {
      h->SetClock(now);
      return true;
    }
    error = "the clock can only be set in a headless run";
    return false;
  }
  bool SetDesktop(bool desktop, std::string& error) override {
    if (auto* h = app_.headlessServices()) {
      h->desktopWindow = desktop;
      return true;
    }
    error = "only a headless run can change what device it is";
    return false;
  }
  bool AddClock(double seconds, std::string& error) override {
    if (auto* h = app_.headlessServices()) {
      h->AddSeconds(seconds);
      return true;
    }
    error = "the clock can only be set in a headless run";
    return false;
  }
  void SetPaused(bool paused) override { app_.SetPaused(paused); }
  App* app() override { return &app_; }

 private:
  App& app_;
};

}  // namespace

int RunQaScript(App& app, const std::string& path) {
  AppQaHost host(app);
  QaRunner runner(host);
  if (!runner.RunFile(path)) {
    std::fprintf(stderr, "%s\n", runner.error().c_str());
    // An interrupted run exits with 128 plus the signal number, the shell's convention, so signal
    // 15 gives 143; an ordinary script failure gives 1.
    return runner.interruptedBy() ? 128 + runner.interruptedBy() : 1;
  }
  std::printf("%s: %d lines ok\n", path.c_str(), runner.linesRun());
  return 0;
}

}  // namespace qx
