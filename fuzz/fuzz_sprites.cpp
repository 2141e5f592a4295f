// The sprite manifest: any text loads or fails with a message.
#include <string>

#include "engine/render/sprite_manifest.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& dir = qx::fuzz::Setup();
  qx::SpriteManifest manifest;
  std::string error;
  bool ok = manifest.LoadText(std::string(reinterpret_cast<const char*>(data), size), "sprites_fuzz.json", dir, error);
  if (!ok && error.empty()) __builtin_trap();
  return 0;
}
