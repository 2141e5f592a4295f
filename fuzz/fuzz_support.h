#pragma once
// Shared set-up of the fuzz targets: a quiet log, the build's assets, a scratch folder.
#include <cstddef>
#include <cstdint>
#include <string>

namespace qx::fuzz {

/// Once per process: quiet log, asset root, scratch folder. Returns the scratch folder.
const std::string& Setup();
/// Writes `data` to `path` (replacing it).
void WriteFile(const std::string& path, const uint8_t* data, size_t size);

}  // namespace qx::fuzz
