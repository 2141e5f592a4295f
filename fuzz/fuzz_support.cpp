/*
 * Gives the fuzz targets one scratch folder per process and a plain way to put their input bytes
 * on disk.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "engine/core/log.h"

namespace qx::fuzz {

const std::string& Setup() {
  // The static is initialised on the first call, and later calls return the same string. The
  // process id in the name keeps fuzz processes running side by side out of each other's folder.
  static const std::string scratch = [] {
    Log::SetQuiet(true);
    auto dir = std::filesystem::temp_directory_path() / ("qx-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
  }();
  return scratch;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return;
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

}  // namespace qx::fuzz
