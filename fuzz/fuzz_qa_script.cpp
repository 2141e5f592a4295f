// The QA-script parser and binder: any text is parsed and bound to the registered commands or refused.
#include <string>

#include "engine/qa/runner.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::fuzz::Setup();
  std::string error;
  auto script = qx::ParseQaScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz.qs", error);
  if (!script) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  auto steps = qx::CompileQaScript(*script, error);
  if (!steps && error.empty()) __builtin_trap();
  return 0;
}
