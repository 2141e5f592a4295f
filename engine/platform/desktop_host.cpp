// The desktop's host: a window in real time, SDL's events, frames at the game's frame rate.
#include <SDL.h>

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/services.h"
#include "engine/platform/app.h"
#include "engine/platform/desktop_services.h"
#include "engine/platform/frame.h"
#include "engine/platform/game_window.h"
#include "engine/platform/host.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/startup_stamp.h"
#include "engine/platform/stop_signal.h"
#include "engine/render/renderer.h"

namespace qx {
namespace {

class DesktopHost : public Host {
 public:
  explicit DesktopHost(const AppOptions& options) : options_(options) {}
  ~DesktopHost() override {
    if (mainThread_) mainThread_->SetWake(nullptr);
    CloseGameWindow(output_);
  }

  // Ours before SDL's: the window's loop turns them into a quit, and until then the start-up
  // waits watch for them.
  void Prepare() override { CatchStopSignals(); }
  // The sound opens once the first frame is up (sounds of the start screen wait silent till
  // then): the mixer's libraries and the device would otherwise compete with the window for it.
  void StartDevices(App& app) override {
    Audio::In(app.context()).OpenLater();
    sensors_ = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
  }
  std::unique_ptr<SystemServices> MakeServices(const std::string& dataFolder) override {
    // The window is attached once it is open.
    auto services = std::make_unique<DesktopServices>(nullptr, dataFolder);
    services_ = services.get();
    return services;
  }
  void PlannedSize(int& w, int& h) const override {
    w = options_.windowWidth;
    h = options_.windowHeight;
  }
  bool Open(std::string& error) override {
    return OpenGameWindow(options_.windowWidth, options_.windowHeight, output_, error);
  }
  void Ready(App& app) override {
    app_ = &app;
    if (services_) services_->SetWindow(output_.window);
    StartWindowInput(app, sensors_);
    // Work a worker posts wakes a still screen's sleep, so it runs at once.
    if (Uint32 type = SDL_RegisterEvents(1); type != Uint32(-1)) {
      WakeEvent() = type;
      mainThread_ = app.context().sharedMainThread();
      mainThread_->SetWake([] {
        SDL_Event e{};
        e.type = WakeEvent();
        SDL_PushEvent(&e);
      });
    }
  }

  void PumpInput(App& app) override {
    app.sdlInput().BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (!app.HandleEvent(e)) quit_ = true;
    if (!quit_ && !app.minimised()) app.sdlInput().Update();
  }
  bool QuitRequested() const override { return quit_ || StopSignal() != 0; }
  // A phone in the background runs no frames either.
  bool Awake() const override { return !app_ || !app_->minimised(); }
  void Present(App& app) override {
    if (saveInstead_) {
      // The output holds a picture only until it is presented: the file gets it first.
      std::string error;
      saved_ = app.SaveScreenshot(options_.screenshotPath, error);
      if (!saved_) Log::Error(error);
      return;
    }
    if (!presented_) StartupStamp("first-frame-drawn");
    SDL_RenderPresent(output_.renderer);
    if (!presented_++) {
      StartupStamp("first-frame");
      Audio::In(app.context()).StartInBackground();
    }
  }
  int Run(App& app) override {
    RunInRealTime(app, *this, options_.frames);
    return saveInstead_ && !saved_ ? 1 : 0;
  }
  double Seconds() const override { return double(SDL_GetPerformanceCounter()) / frequency_; }
  void Delay(double seconds) override { SDL_Delay(Uint32(seconds * 1000)); }
  bool WaitForInput(double seconds) override {
    // Whole milliseconds, rounded up: a wake-up a little late finds its timed action due.
    return SDL_WaitEventTimeout(nullptr, int(std::ceil(seconds * 1000))) == 1;
  }
  void FrameBegins(App& app, bool last) override {
    saveInstead_ = last && !options_.screenshotPath.empty();
    // The file needs this frame drawn even if it shows what is already on the screen.
    if (saveInstead_) app.renderer().Invalidate();
  }

  bool Windowed() const override { return true; }
  const ToastShelf* toasts() const override { return services_ ? &services_->toasts() : nullptr; }

 private:
  static Uint32& WakeEvent() {
    // Process-wide: SDL registers event types for the process, and its event queue is one.
    static Uint32 type = 0;
    return type;
  }

  const AppOptions& options_;
  App* app_ = nullptr;
  std::shared_ptr<MainThreadQueue> mainThread_;  // the game's queue, which wakes the still screen
  DesktopServices* services_ = nullptr;
  bool sensors_ = false, quit_ = false;
  bool saveInstead_ = false, saved_ = false;
  long presented_ = 0;
  double frequency_ = double(SDL_GetPerformanceFrequency());
};

}  // namespace

std::unique_ptr<Host> MakeWindowHost(const AppOptions& options) { return std::make_unique<DesktopHost>(options); }

}  // namespace qx
