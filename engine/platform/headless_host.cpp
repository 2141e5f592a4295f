// The headless runner's host: an offscreen canvas of the game's size, no input of its own (a
// script gives it), the runner's clock, and frames as fast as they run.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "engine/audio/audio.h"
#include "engine/core/canvas.h"
#include "engine/core/log.h"
#include "engine/platform/app.h"
#include "engine/platform/frame.h"
#include "engine/platform/headless_services.h"
#include "engine/platform/host.h"
#include "engine/platform/stop_signal.h"

namespace qx {
namespace {

class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(const AppOptions& options) : frames_(options.frames) {}
  ~HeadlessHost() override {
    if (output_.renderer) SDL_DestroyRenderer(output_.renderer);
    if (surface_) SDL_FreeSurface(surface_);
  }

  void Prepare() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    CatchStopSignals();
  }
  // The sound device and the clips get ready on a worker at once.
  void StartDevices(App& app) override { Audio::In(app.context()).StartInBackground(); }
  std::unique_ptr<SystemServices> MakeServices(const std::string& dataFolder) override {
    return std::make_unique<HeadlessServices>(dataFolder);
  }
  void PlannedSize(int& w, int& h) const override {
    w = int(kCanvasWidth);
    h = int(kCanvasHeight);
  }
  bool Open(std::string& error) override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, int(kCanvasWidth), int(kCanvasHeight), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface_) output_.renderer = SDL_CreateSoftwareRenderer(surface_);
    if (!output_.renderer) {
      error = std::string("cannot create the offscreen canvas: ") + SDL_GetError();
      return false;
    }
    return true;
  }

  bool QuitRequested() const override { return StopSignal() != 0; }
  void BeforeStep(App& app, float dt) override {
    HeadlessServices* services = app.headlessServices();
    if (!services) return;
    if (services->TakeBackgroundRequest()) app.SetPaused(true);
    services->AddSeconds(dt);
  }
  bool Draws() const override { return drawing_; }

  // A smoke run: the frames play out like the game's, and any error logged on the way fails it.
  int Run(App& app) override {
    drawing_ = true;
    for (int i = 0; i < frames_; ++i) {
      if (Frame(app, *this, 1.0f / 60.0f) == FrameEnd::Quit) {
        std::fprintf(stderr, "quandrix: stopped by signal %d after %d frames\n", StopSignal(), i);
        drawing_ = false;
        return 128 + StopSignal();
      }
    }
    drawing_ = false;
    if (int errors = Log::ErrorCount()) {
      std::fprintf(stderr, "quandrix: %d error(s) logged during %d frames\n", errors, frames_);
      return 1;
    }
    return 0;
  }

 private:
  int frames_;
  SDL_Surface* surface_ = nullptr;
  bool drawing_ = false;  // a script's frames draw only for its screenshots
};

}  // namespace

std::unique_ptr<Host> MakeHeadlessHost(const AppOptions& options) { return std::make_unique<HeadlessHost>(options); }

}  // namespace qx
