// The stored gift time: any text decodes or is refused; a decoded moment encodes and decodes again.
#include <string>

#include "fuzz/fuzz_support.h"
#include "game/core/gift_time.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::fuzz::Setup();
  auto t = qx::DecodeGiftTime(std::string(reinterpret_cast<const char*>(data), size));
  if (t) {
    auto again = qx::DecodeGiftTime(qx::EncodeGiftTime(*t));
    if (!again) __builtin_trap();
    (void)qx::LocalTicks(*again);
  }
  return 0;
}
