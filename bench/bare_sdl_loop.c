/* Clears and presents a 540 x 960 window at 60 fps for N seconds: the yardstick for what a
   frame loop costs with nothing of ours. Usage: bare_sdl_loop [SECONDS] */
#include <SDL.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  double seconds = argc > 1 ? atof(argv[1]) : 10.0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : NULL;
  if (!r) return 1;
  const double freq = (double)SDL_GetPerformanceFrequency();
  Uint64 start = SDL_GetPerformanceCounter();
  for (int frame = 0;; ++frame) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) goto done;
    double now = (SDL_GetPerformanceCounter() - start) / freq;
    if (now >= seconds) break;
    SDL_SetRenderDrawColor(r, 250, 245, 230, 255);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    double next = (frame + 1) / 60.0;
    double left = next - (SDL_GetPerformanceCounter() - start) / freq;
    if (left > 0) SDL_Delay((Uint32)(left * 1000));
  }
done:
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
