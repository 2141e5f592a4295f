#pragma once
// The two analytics back ends. Both append one JSON line per event (time, back end, name,
// parameters) to analytics.jsonl in the player's data folder and to the log; nothing leaves
// the machine.
#include <cstdint>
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
  /// The latest events sent this run, in order (QA checks read it): kept only while
  /// KeepRunRecords() (tests, QA runs), and then the latest kMaxKept.
  static const std::vector<AnalyticsEvent>& Sent();
  /// Every event kept since the last clear, the dropped oldest among them.
  static size_t SentTotal();
  static void ClearSent();
  static constexpr size_t kMaxKept = 4096;
  /// analytics.jsonl starts again once it passes this size, the previous one kept as
  /// analytics.1.jsonl: the two together never pass twice this.
  static constexpr uintmax_t kMaxFileBytes = 1 << 20;
  /// "Hint_Level_" + level number padded to three digits ("007"); longer numbers in full.
  static std::string LevelName(const std::string& prefix, int levelNumber);
};

}  // namespace qx
