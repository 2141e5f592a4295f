// The scene and template loader with binding: any file builds or fails with a message.
// The first byte picks scene or template.
#include <string>

#include "engine/core/assets.h"
#include "engine/scene/loader.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The templates a file names come from the build's asset folder.
  static qx::Assets assets;
  const std::string& dir = qx::fuzz::Setup();
  if (size < 1) return 0;
  bool isTemplate = data[0] & 1;
  std::string path = dir + "/Fuzz.json";
  qx::fuzz::WriteFile(path, data + 1, size - 1);
  std::string error;
  bool ok = qx::SceneBuilder::CheckFile(assets, path, isTemplate, error);
  if (!ok && error.empty()) __builtin_trap();
  return 0;
}
