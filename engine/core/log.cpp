#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace qx {
namespace {
struct LogState {
  std::mutex mu;
  bool quiet = false;
  int errors = 0;
  int nextId = 1;
  std::vector<std::pair<int, Log::Sink>> sinks;
};
LogState& State() {
  // Process-wide: logging works before any game exists, after it ends and from any thread.
  static LogState s;
  return s;
}
}  // namespace

void Log::Write(LogLevel level, const std::string& msg) {
  auto& s = State();
  std::vector<std::pair<int, Sink>> sinks;
  {
    std::lock_guard lock(s.mu);
    if (level == LogLevel::Error) ++s.errors;
    if (!s.quiet) {
      const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
#ifdef __EMSCRIPTEN__
      // A page's stderr is the console's warnings: only what is wrong goes there.
      std::fprintf(level == LogLevel::Info ? stdout : stderr, "[%s] %s\n", tag, msg.c_str());
#else
      std::fprintf(stderr, "[%s] %s\n", tag, msg.c_str());
#endif
    }
    sinks = s.sinks;
  }
  for (auto& [id, sink] : sinks) sink(level, msg);
}

int Log::ErrorCount() {
  std::lock_guard lock(State().mu);
  return State().errors;
}
void Log::SetQuiet(bool quiet) {
  std::lock_guard lock(State().mu);
  State().quiet = quiet;
}
int Log::AddSink(Sink sink) {
  std::lock_guard lock(State().mu);
  int id = State().nextId++;
  State().sinks.emplace_back(id, std::move(sink));
  return id;
}
void Log::RemoveSink(int id) {
  std::lock_guard lock(State().mu);
  std::erase_if(State().sinks, [id](auto& p) { return p.first == id; });
}

}  // namespace qx
