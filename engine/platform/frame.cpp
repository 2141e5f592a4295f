#include "engine/platform/frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/services.h"
#include "engine/platform/app.h"
#include "engine/platform/host.h"

namespace qx {

FrameEnd Frame(App& app, Host& host, float dt) {
  host.PumpInput(app);
  if (host.QuitRequested()) return FrameEnd::Quit;
  if (!host.Awake()) return FrameEnd::Asleep;
  app.Step(dt);
  // A still screen records the same picture as the one shown: nothing is drawn or presented.
  if (!host.Draws() || !app.RenderIfChanged()) return FrameEnd::Still;
  host.Present(app);
  return FrameEnd::Drawn;
}

namespace {
// The longest step a frame takes when it did not sleep: a stall (a dragged window) does not
// turn into a jump.
constexpr double kLongestStep = 0.1;
// A stop signal ends a sleep within this.
constexpr double kSignalCheck = 0.25;

double FrameInterval(App& app) {
  int fps = app.context().services().targetFrameRate;
  return 1.0 / (fps > 0 ? fps : 60);
}

// Until the next frame is due, `interval` after `start`; input wakes the loop early, but not
// before half a frame, so a fast mouse cannot drive the frame rate up.
void PaceFrame(Host& host, double start, double interval) {
  double early = start + interval * 0.5 - host.Seconds();
  if (early > 0.001) host.Delay(early);
  double left = start + interval - host.Seconds();
  if (left > 0.001) host.WaitForInput(left);
}

// Until `until`, input, or a request to quit.
void SleepUntil(Host& host, double until) {
  for (;;) {
    double left = until - host.Seconds();
    if (left <= 0) return;
    if (host.WaitForInput(std::min(left, kSignalCheck)) || host.QuitRequested()) return;
  }
}
}  // namespace

void RunInRealTime(App& app, Host& host, int frameLimit) {
  double last = host.Seconds();
  long frames = 0;     // frames run, and frames a still screen slept through
  bool slept = false;  // the loop slept since the last frame
  bool stillBefore = false;
  for (;;) {
    const double start = host.Seconds();
    const double elapsed = start - last;
    const double interval = FrameInterval(app);
    last = start;
    long count = 1;
    float dt = float(std::min(kLongestStep, elapsed));
    if (slept) {
      // The still time is made up before this frame takes the input that may have woken it:
      // timed actions come due in it as in the frames that were skipped, and what this frame
      // starts starts from an ordinary frame's step.
      count = std::max(1L, std::lround(elapsed / interval));
      if (elapsed > interval * 1.5) {
        app.Step(float(elapsed - interval));
        dt = float(interval);
      } else {
        dt = float(elapsed);
      }
      slept = false;
    }
    const bool lastFrame = frameLimit > 0 && frames + count >= frameLimit;
    host.FrameBegins(app, lastFrame);
    const uint64_t events = app.EventsHandled();
    const FrameEnd end = Frame(app, host, dt);
    if (end == FrameEnd::Quit) return;
    if (end == FrameEnd::Asleep) {
      host.WaitForInput(0.1);
      continue;
    }
    frames += count;
    if (lastFrame) return;
    // Sleep once two frames in a row left nothing live and took no input: the second lets what
    // reads another's changes (in a later order of the frame) see the last of them.
    const double due = app.NextDue();
    const bool still = due > 0 && app.EventsHandled() == events;
    const bool sleep = still && stillBefore;
    stillBefore = still;
    if (!sleep) {
      PaceFrame(host, start, interval);
      continue;
    }
    double until = start + std::max(interval, due);
    if (frameLimit > 0) until = std::min(until, start + double(frameLimit - frames) * interval);
    SleepUntil(host, std::max(until, start + interval));
    slept = true;
    stillBefore = false;  // what the waking frame does gets a frame after it too
  }
}

}  // namespace qx
