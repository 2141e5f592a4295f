#pragma once
// The QA-script interpreter. A script is checked as a whole first (every line names a known
// command and fits its signature), then run line by line against the host. The first line
// that fails stops the run with "FILE:LINE: message".
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/qa/commands.h"
#include "engine/qa/script.h"

namespace qx {

class App;

/// Thrown by a host's Step when the run was asked to end (SIGTERM, SIGINT): the script stops there.
struct QaInterrupted : std::runtime_error {
  explicit QaInterrupted(int sig) : std::runtime_error("stopped by signal " + std::to_string(sig)), signal(sig) {}
  int signal;
};

/// The largest script the runner reads.
inline constexpr size_t kMaxQaScriptBytes = 16u << 20;

/// A line bound to its command and matched arguments.
struct QaStep {
  int line = 0;
  const QaCommand* command = nullptr;
  QaArgs args;
};

/// Binds every line of `script`; on the first bad line sets `error` to "FILE:LINE: message".
std::optional<std::vector<QaStep>> CompileQaScript(const QaScript& script, std::string& error);

class QaRunner {
 public:
  explicit QaRunner(QaHost& host);
  /// Checks and runs a script's text. False with error() set on the first failure.
  bool RunText(const std::string& text, const std::string& file);
  bool RunFile(const std::string& path);
  /// "FILE:LINE: expected ..., got ..." for the last failure.
  const std::string& error() const { return error_; }
  /// Lines run by the last RunText/RunFile.
  int linesRun() const { return linesRun_; }
  /// The signal that stopped the last run (0: none).
  int interruptedBy() const { return interruptedBy_; }
  /// Shared across runs of this runner: "since the last check" cursors, held pointers.
  QaContext& context() { return ctx_; }

 private:
  QaContext ctx_;
  std::string error_;
  int linesRun_ = 0;
  int interruptedBy_ = 0;
};

/// Runs the QA script at `path` against the app (headless): errors go to stderr, the summary
/// "FILE: N lines ok" to stdout. Returns the process exit code (0 when every line passed).
int RunQaScript(App& app, const std::string& path);

}  // namespace qx
