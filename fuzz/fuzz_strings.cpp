// The string tables: any text parses to a table or fails with a message, never crashes.
#include <string>

#include "engine/core/json.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::fuzz::Setup();
  std::string error;
  auto table = qx::ParseStringTable(std::string(reinterpret_cast<const char*>(data), size), "strings_fuzz.json", error);
  if (!table && error.empty()) __builtin_trap();  // a failure must say why
  return 0;
}
