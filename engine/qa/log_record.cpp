#include "engine/qa/log_record.h"

#include <deque>
#include <mutex>

namespace qx {
namespace {

struct Record {
  std::mutex mu;  // log lines may come from worker threads (ad callbacks)
  std::deque<QaLogLine> lines;
  size_t first = 0;  // index of lines.front()
};
Record& State() {
  // Process-wide, as the log it records: lines come before any game exists and from any thread.
  static Record r;
  return r;
}

const int installed = Log::AddSink([](LogLevel level, const std::string& text) {
  auto& r = State();
  std::lock_guard lock(r.mu);
  r.lines.push_back({level, text});
  if (r.lines.size() > QaLogRecord::kKeep) {
    r.lines.pop_front();
    ++r.first;
  }
});

}  // namespace

std::vector<QaLogLine> QaLogRecord::Since(size_t from, size_t& end) {
  (void)installed;
  auto& r = State();
  std::lock_guard lock(r.mu);
  end = r.first + r.lines.size();
  // Passing the last `end` back yields only newer lines. With first 10 and end 30, a `from` of 5
  // becomes 10 and returns 20 lines.
  if (from < r.first) from = r.first;
  if (from >= end) return {};
  return {r.lines.begin() + long(from - r.first), r.lines.end()};
}

}  // namespace qx
