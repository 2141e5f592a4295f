// Included first in every file of the browser build: what emscripten's C library lacks.
#pragma once
#include <errno.h>
#include <stdio.h>

#ifndef RENAME_NOREPLACE
#define RENAME_NOREPLACE (1 << 0)
// The browser's file system has no atomic no-replace rename: callers fall back on their own check.
static inline int renameat2(int, const char*, int, const char*, unsigned) {
  errno = ENOSYS;
  return -1;
}
#endif

#if defined(__cplusplus) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
// This libc++ has from_chars for integers only; the C library's strtod stands in for double
// (the browser build always runs in the "C" locale).
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
namespace std {
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
  // from_chars takes no leading '+' or spaces: neither does this.
  if (first == last || *first == '+' || *first == ' ' || *first == '\t' || *first == '\n')
    return {first, errc::invalid_argument};
  std::string text(first, last);
  char* end = nullptr;
  errno = 0;
  double v = std::strtod(text.c_str(), &end);
  size_t used = size_t(end - text.c_str());
  if (used == 0) return {first, errc::invalid_argument};
  if (errno == ERANGE && std::isinf(v)) return {first + used, errc::result_out_of_range};
  value = v;
  return {first + used, errc{}};
}
}  // namespace std
#endif
