#ifdef __EMSCRIPTEN__
#include "engine/platform/web_loop.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <memory>

#include "engine/core/services.h"
#include "engine/platform/app.h"
#include "engine/core/canvas.h"
#include "engine/platform/sdl_input.h"
#include "engine/platform/web_input.h"

namespace qx {
namespace {

struct Loop {
  App* app = nullptr;
  std::unique_ptr<WebInput> input;
  double last = 0;  // seconds, page clock
  bool drewFirst = false;
};
Loop& TheLoop() {
  static Loop loop;
  return loop;
}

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

void Frame() {
  Loop& loop = TheLoop();
  App& app = *loop.app;
  double now = emscripten_get_now() / 1000;
  int fps = SystemServices::Get().targetFrameRate;
  if (fps <= 0) fps = 60;
  // A 120 or 144 Hz screen asks for frames faster than the game runs: every other one is skipped
  // (a 90 Hz one is not, or it would fall to 45).
  if (now - loop.last < 0.6 / fps) return;
  float dt = float(std::min(0.1, now - loop.last));
  loop.last = now;
  double start = emscripten_get_now();

  if (WebInput::Held()) {
    SkipHeldFrame(app);
    return;
  }
  app.sdlInput().BeginFrame();
  SDL_Event e;
  while (SDL_PollEvent(&e)) app.HandleEvent(e);  // a page is never quit from inside
  loop.input->BeforeUpdate();
  app.sdlInput().Update();
  app.Step(dt);
  // A still screen is not drawn again: the canvas keeps showing it.
  if (app.RenderIfChanged()) {
    CoverBars(app.sdlRenderer());
    SDL_RenderPresent(app.sdlRenderer());
    if (!loop.drewFirst) {
      loop.drewFirst = true;
      EM_ASM(Module.qxFirstFrame());
    }
  }
  loop.input->AfterFrame();
  // The page keeps the recent frames' work times (ms) for the benchmarks.
  EM_ASM(Module.qxFrameDone($0), emscripten_get_now() - start);
}

}  // namespace

App* WebApp() { return TheLoop().app; }

int RunWebLoop(App& app) {
  Loop& loop = TheLoop();
  loop.app = &app;
  loop.input = std::make_unique<WebInput>(app);
  loop.last = emscripten_get_now() / 1000 - 1.0 / 60;
  // Every animation frame; main unwinds here and the app stays alive for the page's life.
  emscripten_set_main_loop(Frame, 0, 1);
  return 0;
}

}  // namespace qx
#endif
