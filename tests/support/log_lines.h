#pragma once
// Every line the log writes while one of these lives, to ask what a test's run said.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace qx::test {

struct LogLines {
  std::vector<std::string> lines;
  int id = Log::AddSink([this](LogLevel, const std::string& m) { lines.push_back(m); });
  ~LogLines() { Log::RemoveSink(id); }
  bool Mentions(const std::string& text) const {
    for (auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace qx::test
