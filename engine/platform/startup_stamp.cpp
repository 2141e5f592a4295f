/*
 * The environment is read once, on the first call; without the variable every later call returns
 * before touching the clock.
 */
#include "engine/platform/startup_stamp.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace qx {

void StartupStamp(const char* step) {
  static const bool on = std::getenv("QX_FIRST_FRAME_STAMP") != nullptr;
  if (!on) return;
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::fprintf(stderr, "%s %lld\n", step, (long long)ts.tv_sec * 1000000000LL + ts.tv_nsec);
}

}  // namespace qx
