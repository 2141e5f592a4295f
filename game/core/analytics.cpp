#include "game/core/analytics.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/run_records.h"
#include "engine/core/services.h"

namespace qx {
namespace {

struct Kept {
  std::vector<AnalyticsEvent> events;
  size_t dropped = 0;
};

Kept& Store() {
  static Kept kept;
  return kept;
}

// Appends one line, first moving a full file aside (replacing the one moved before).
void Append(const std::string& folder, const std::string& text) {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(folder) / "analytics.jsonl";
  std::error_code ec;
  if (auto size = fs::file_size(path, ec); !ec && size >= Analytics::kMaxFileBytes) {
    fs::rename(path, fs::path(folder) / "analytics.1.jsonl", ec);
    if (ec) Log::Warn("analytics: cannot move the full " + path.string() + " aside: " + ec.message());
  }
  std::ofstream out(path, std::ios::app);
  if (out) out << text << '\n';
}

void Record(AnalyticsEvent ev) {
  Json params = Json::object();
  for (auto& [k, v] : ev.params) std::visit([&params, &key = k](auto& x) { params[key] = x; }, v);
  auto now = SystemServices::Get().Now();
  Json line = {{"time", std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count()},
               {"backEnd", ev.backEnd},
               {"name", ev.name},
               {"params", params}};
  std::string text = line.dump();
  Log::Info("analytics " + text);
  Append(SystemServices::Get().DataFolder(), text);
  Kept& kept = Store();
  if (!KeepRunRecords()) return;
  if (kept.events.size() >= Analytics::kMaxKept) {
    const size_t drop = Analytics::kMaxKept / 2;
    kept.events.erase(kept.events.begin(), kept.events.begin() + long(drop));
    kept.dropped += drop;
  }
  kept.events.push_back(std::move(ev));
}

}  // namespace

void Analytics::CustomEvent(const std::string& name, const AnalyticsParams& params) {
  Record({"engine", name, params});
}
void Analytics::LogEvent(const std::string& name) { Record({"app", name, {}}); }
const std::vector<AnalyticsEvent>& Analytics::Sent() { return Store().events; }
size_t Analytics::SentTotal() { return Store().dropped + Store().events.size(); }
void Analytics::ClearSent() { Store().events.clear(), Store().dropped = 0; }

std::string Analytics::LevelName(const std::string& prefix, int levelNumber) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%03d", levelNumber);
  return prefix + buf;
}

}  // namespace qx
