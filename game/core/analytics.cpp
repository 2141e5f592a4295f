/*
 * Turns each analytics call into an event that is written as a JSON line to the log and to a file,
 * then kept in memory. CustomEvent and LogEvent both go through Record. Sent returns the list by
 * reference, so ClearSent also empties what a caller still refers to.
 */
#include "game/core/analytics.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/services.h"

namespace qx {
namespace {

std::vector<AnalyticsEvent>& Store() {
  static std::vector<AnalyticsEvent> sent;
  return sent;
}

void Record(AnalyticsEvent ev) {
  Json params = Json::object();
  // An int becomes a JSON number and a string a JSON string.
  for (auto& [k, v] : ev.params) std::visit([&params, &key = k](auto& x) { params[key] = x; }, v);
  auto now = SystemServices::Get().Now();
  Json line = {{"time", std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count()},
               {"backEnd", ev.backEnd},
               {"name", ev.name},
               {"params", params}};
  std::string text = line.dump();
  Log::Info("analytics " + text);
  std::string path = SystemServices::Get().DataFolder() + "/analytics.jsonl";
  std::ofstream out(path, std::ios::app);
  // If the file cannot be opened, the event is still logged and kept in memory.
  if (out) out << text << '\n';
  // Must stay last, since it moves ev away.
  Store().push_back(std::move(ev));
}

}  // namespace

void Analytics::CustomEvent(const std::string& name, const AnalyticsParams& params) {
  Record({"engine", name, params});
}
void Analytics::LogEvent(const std::string& name) { Record({"app", name, {}}); }
const std::vector<AnalyticsEvent>& Analytics::Sent() { return Store(); }
void Analytics::ClearSent() { Store().clear(); }

std::string Analytics::LevelName(const std::string& prefix, int levelNumber) {
  // The longest 32-bit int takes 11 characters with its sign, so it fits; 42 becomes "042".
  char buf[32];
  std::snprintf(buf, sizeof buf, "%03d", levelNumber);
  return prefix + buf;
}

}  // namespace qx
