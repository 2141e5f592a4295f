/*
 * Puts the null services' data folder at TMPDIR, or at /tmp when that variable is unset.
 */
#include "engine/core/services.h"

#include <cstdlib>

namespace qx {

std::string NullServices::DataFolder() const {
  const char* tmp = std::getenv("TMPDIR");
  return tmp ? tmp : "/tmp";
}

}  // namespace qx
