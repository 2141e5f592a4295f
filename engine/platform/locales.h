#pragma once
// The system's preferred locales through SDL ("tr-TR", "en-US", ...), most preferred first.
#include <string>
#include <vector>

namespace qx {

std::vector<std::string> SdlPreferredLocales();

}  // namespace qx
