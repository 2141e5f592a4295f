/*
 * Looks for known device nodes on Linux and answers true without looking on other platforms.
 */
#include "engine/platform/gpu_device.h"

#include <filesystem>
#include <system_error>

namespace qx {

bool HasGpuDevice(const std::string& devices) {
#if defined(__linux__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  namespace fs = std::filesystem;
  // With an error code the filesystem calls do not throw; a missing "dri" folder simply leaves the
  // loop unentered.
  std::error_code ec;
  for (const char* node : {"nvidia0", "dxg"})
    if (fs::exists(fs::path(devices) / node, ec)) return true;
  for (fs::directory_iterator it(fs::path(devices) / "dri", ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Prefix tests: "card0" and "renderD128" count, "by-path" does not.
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
#else
  (void)devices;
  return true;
#endif
}

}  // namespace qx
