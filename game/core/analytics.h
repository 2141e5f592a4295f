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

class Context;

class Analytics {
 public:
  /// The analytics of the game whose context is given (its services name the data folder).
  static Analytics& In(Context& context);

  /// Engine analytics: a custom event with named values.
  void CustomEvent(const std::string& name, const AnalyticsParams& params);
  /// App analytics: an event by name, without parameters.
  void LogEvent(const std::string& name);
  /// The latest events sent this run, in order (QA checks read it): kept only while
  /// KeepRunRecords() (tests, QA runs), and then the latest kMaxKept.
  const std::vector<AnalyticsEvent>& Sent() const { return events_; }
  /// Every event kept since the last clear, the dropped oldest among them.
  size_t SentTotal() const { return dropped_ + events_.size(); }
  void ClearSent() { events_.clear(), dropped_ = 0; }
  static constexpr size_t kMaxKept = 4096;
  /// analytics.jsonl starts again once it passes this size, the previous one kept as
  /// analytics.1.jsonl: the two together never pass twice this.
  static constexpr uintmax_t kMaxFileBytes = 1 << 20;
  /// "Hint_Level_" + level number padded to three digits ("007"); longer numbers in full.
  static std::string LevelName(const std::string& prefix, int levelNumber);

 private:
  void Record(AnalyticsEvent ev);
  Context* context_ = nullptr;
  std::vector<AnalyticsEvent> events_;
  size_t dropped_ = 0;
};

}  // namespace qx
