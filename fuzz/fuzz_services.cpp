// The services settings: any config file yields settings (defaults for what is unreadable).
#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/context.h"
#include "fuzz/fuzz_support.h"
#include "game/core/ads.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A game of its own whose asset folder is a scratch one.
  static qx::Context context;
  static const std::string root = [] {
    std::string r = qx::fuzz::Setup() + "/assets";
    std::filesystem::create_directories(r + "/config");
    context.assets().SetRoot(r);
    return r;
  }();
  static long stamp = 1000000;
  std::string path = root + "/config/services.json";
  qx::fuzz::WriteFile(path, data, size);
  // The settings are cached by modification time: give every input a new one.
  struct timespec times[2] = {{++stamp, 0}, {stamp, 0}};
  utimensat(AT_FDCWD, path.c_str(), times, 0);
  auto ads = qx::LoadAdSettings(context);
  auto links = qx::LoadServiceLinks(context);
  (void)ads;
  (void)links;
  return 0;
}
