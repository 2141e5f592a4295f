#pragma once
// Every log line of the process from start-up on, so that `expect log` also sees what the game
// logged before the script began. Keeps the most recent lines only.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace qx {

struct QaLogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

class QaLogRecord {
 public:
  static constexpr size_t kKeep = 20000;
  /// Lines with an index of `from` or later (indices count every line ever logged); sets `end`
  /// to the index after the last line. Lines that fell out of the record are skipped.
  static std::vector<QaLogLine> Since(size_t from, size_t& end);
};

}  // namespace qx
