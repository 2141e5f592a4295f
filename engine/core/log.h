#pragma once
// The engine log: every line goes to stderr (unless quiet) and to the listeners (the QA runner).
#include <functional>
#include <string>
#include <vector>

namespace qx {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  static void Info(const std::string& msg) { Write(LogLevel::Info, msg); }
  static void Warn(const std::string& msg) { Write(LogLevel::Warning, msg); }
  static void Error(const std::string& msg) { Write(LogLevel::Error, msg); }
  static void Write(LogLevel level, const std::string& msg);

  /// Lines logged so far at each level (for tests and the monkey runner).
  static int ErrorCount();
  static void SetQuiet(bool quiet);
  using Sink = std::function<void(LogLevel, const std::string&)>;
  /// Returns an id for RemoveSink.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
};

}  // namespace qx
