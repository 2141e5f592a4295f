#include "engine/platform/game_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/platform/app.h"
#include "engine/platform/gpu_device.h"
#include "engine/platform/help_overlay.h"
#include "engine/platform/sdl_input.h"

namespace qx {

bool OpenGameWindow(int w, int h, HostOutput& out, std::string& error) {
  w = std::max(1, w);
  h = std::max(1, h);
  // Nothing is drawn in depth: without a depth buffer a software GL driver draws rectangles as
  // rectangles (not two triangles each) and clears less every frame.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  out.window = SDL_CreateWindow("Quandrix", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!out.window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  // Without a GPU, GL would be drawn on the CPU too, by a driver that takes most of start-up to
  // load and far more work per frame than SDL's software renderer drawing into the window's own
  // pixels (the same renderer headless screenshots use). A renderer named in SDL_RENDER_DRIVER wins.
  const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if ((!named || !*named) && !HasGpuDevice()) {
    // Else SDL would back the window's pixels with a GL texture, loading the driver after all.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    out.renderer = SDL_CreateRenderer(out.window, -1, SDL_RENDERER_SOFTWARE);
    if (out.renderer) Log::Info("no GPU: drawing with SDL's software renderer");
  }
  if (!out.renderer)
    out.renderer = SDL_CreateRenderer(out.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!out.renderer) {
    Log::Warn(std::string("no accelerated renderer (") + SDL_GetError() + "): using the software renderer");
    out.renderer = SDL_CreateRenderer(out.window, -1, SDL_RENDERER_SOFTWARE);
    if (!out.renderer) {
      error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
      return false;
    }
  }
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(out.renderer, &info) == 0) out.batched = info.flags & SDL_RENDERER_ACCELERATED;
  return true;
}

void StartWindowInput(App& app, bool sensors) {
  int w = 0, h = 0;
  SDL_GetWindowSize(app.window(), &w, &h);
  app.sdlInput().SetWindowSize(w, h);
  if (sensors && app.sdlInput().OpenAccelerometer()) Log::Info("using the device's accelerometer");
  if (app.services().DesktopWindow()) {
    std::printf("Desktop controls (F1 shows them in the game):\n%s", DesktopControlsText().c_str());
    std::fflush(stdout);
  }
}

void CloseGameWindow(HostOutput& out) {
  if (out.renderer) SDL_DestroyRenderer(out.renderer);
  if (out.window) SDL_DestroyWindow(out.window);
  out = {};
}

}  // namespace qx
