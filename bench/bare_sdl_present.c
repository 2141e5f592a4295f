/* Opens a window, presents one frame and exits: what start-up costs with nothing of ours. With
   QX_FIRST_FRAME_STAMP set it prints the wall-clock moment of the present, as the game does. */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, 0) : NULL;
  if (!r) return 1;
  SDL_SetRenderDrawColor(r, 250, 245, 230, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  if (getenv("QX_FIRST_FRAME_STAMP")) {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    fprintf(stderr, "first-frame %lld\n", (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
