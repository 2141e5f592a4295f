#pragma once
// The two analytics back ends. Both append one JSON line per event (time, back end, name,
// parameters) to analytics.jsonl in the player's data folder and to the log; nothing leaves
// the machine.
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace qx {

using AnalyticsValue = std::variant<int, std::string>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

struct AnalyticsEvent {
  std::string backEnd;  ///< "engine" or "app"
  std::string name;
  AnalyticsParams params;
};

class Analytics {
 public:
  /// Engine analytics: a custom event with named values.
  static void CustomEvent(const std::string& name, const AnalyticsParams& params);
  /// App analytics: an event by name, without parameters.
  static void LogEvent(const std::string& name);
  /// Every event sent this run, in order (QA checks read it).
  static const std::vector<AnalyticsEvent>& Sent();
  static void ClearSent();
  /// "Hint_Level_" + level number padded to three digits ("007"); longer numbers in full.
  static std::string LevelName(const std::string& prefix, int levelNumber);
};

}  // namespace qx
