#include "engine/platform/web_host.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <memory>

#include "engine/core/canvas.h"
#include "engine/core/services.h"
#include "engine/platform/app.h"
#include "engine/platform/frame.h"
#include "engine/platform/game_window.h"
#include "engine/platform/host.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/web_input.h"
#include "engine/platform/web_services.h"
#include "engine/render/renderer.h"

namespace qx {
namespace {

// Panels wait parked off the canvas; a phone taller than the game would show them in the bars.
void CoverBars(SDL_Renderer* r) {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(r, &w, &h) != 0) return;
  PixelRect v = Letterbox::Fit(w, h).Viewport();
  const SDL_Rect bars[] = {
      {0, 0, w, v.y}, {0, v.y + v.h, w, h - (v.y + v.h)}, {0, v.y, v.x, v.h}, {v.x + v.w, v.y, w - (v.x + v.w), v.h}};
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(r, &bar);
}

// Under the page's cover only the canvas's size follows the screen (the phone turning back
// upright); touches and keys meant for the cover are dropped, and so is the pause's end that a
// focus change would bring.
void SkipHeldFrame(App& app) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type != SDL_WINDOWEVENT) continue;
    const auto w = e.window.event;
    if (w == SDL_WINDOWEVENT_SIZE_CHANGED || w == SDL_WINDOWEVENT_RESIZED || w == SDL_WINDOWEVENT_EXPOSED)
      app.HandleEvent(e);
  }
}

class WebHost : public Host {
 public:
  explicit WebHost(const AppOptions& options) : options_(options) {}

  // A worker's file reads would wait on the page's thread, one by one.
  bool StartsOnWorkers() const override { return false; }
  // A page's sound belongs to its main thread (workers have no audio context): it opens when
  // first used.
  void StartDevices(App&) override { sensors_ = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0; }
  std::unique_ptr<SystemServices> MakeServices(const std::string& dataFolder) override {
    auto services = std::make_unique<WebServices>(dataFolder);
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
    // A phone's GPU filters pictures for nothing: the atlas would only add work to every frame
    // (in headless Chromium the falling apples took 1.09 ms of work a frame with it, 0.96-0.98 without).
    app.renderer().SetResampling(false);
    StartWindowInput(app, sensors_);
  }

  void PumpInput(App& app) override {
    app.sdlInput().BeginFrame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) app.HandleEvent(e);  // a page is never quit from inside
    input_->BeforeUpdate();
    app.sdlInput().Update();
  }
  bool QuitRequested() const override { return false; }
  void Present(App& app) override {
    CoverBars(app.sdlRenderer());
    SDL_RenderPresent(app.sdlRenderer());
    if (!drewFirst_) {
      drewFirst_ = true;
      EM_ASM(Module.qxFirstFrame());
    }
  }
  int Run(App& app) override;

  bool Windowed() const override { return true; }
  const ToastShelf* toasts() const override { return services_ ? &services_->toasts() : nullptr; }

  App* app() const { return app_; }

 private:
  static void AnimationFrame();
  void OnAnimationFrame();

  const AppOptions& options_;
  App* app_ = nullptr;
  WebServices* services_ = nullptr;
  std::unique_ptr<WebInput> input_;
  double last_ = 0;  // seconds, page clock
  bool sensors_ = false, drewFirst_ = false;
};

WebHost* running = nullptr;

void WebHost::AnimationFrame() { running->OnAnimationFrame(); }

void WebHost::OnAnimationFrame() {
  double now = emscripten_get_now() / 1000;
  int fps = app_->context().services().targetFrameRate;
  if (fps <= 0) fps = 60;
  // A 120 or 144 Hz screen asks for frames faster than the game runs: every other one is skipped
  // (a 90 Hz one is not, or it would fall to 45).
  if (now - last_ < 0.6 / fps) return;
  float dt = float(std::min(0.1, now - last_));
  last_ = now;
  double start = emscripten_get_now();
  if (WebInput::Held()) {
    SkipHeldFrame(*app_);
    return;
  }
  Frame(*app_, *this, dt);
  input_->AfterFrame();
  // The page keeps the recent frames' work times (ms) for the benchmarks.
  EM_ASM(Module.qxFrameDone($0), emscripten_get_now() - start);
}

int WebHost::Run(App& app) {
  app_ = &app;
  running = this;
  input_ = std::make_unique<WebInput>(app);
  last_ = emscripten_get_now() / 1000 - 1.0 / 60;
  // Every animation frame; main unwinds here and the app stays alive for the page's life.
  emscripten_set_main_loop(AnimationFrame, 0, 1);
  return 0;
}

}  // namespace

App* WebApp() { return running ? running->app() : nullptr; }

std::unique_ptr<Host> MakeWindowHost(const AppOptions& options) { return std::make_unique<WebHost>(options); }

}  // namespace qx
