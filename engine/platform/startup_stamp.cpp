#include "engine/platform/startup_stamp.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace qx {

void StartupStamp(const char* step) {
  // Process-wide: a switch of the process's environment, read once.
  static const bool on = std::getenv("QX_FIRST_FRAME_STAMP") != nullptr;
  if (!on) return;
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
#ifdef __EMSCRIPTEN__
  FILE* out = stdout;  // the page's console.log: a stamp is no warning
#else
  FILE* out = stderr;
#endif
  std::fprintf(out, "%s %lld\n", step, (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
}

}  // namespace qx
