/*
 * Turns analytics events into JSON lines for the log and a file in the data folder. CustomEvent
 * and LogEvent differ in back-end name and parameters, and both end in Record, which writes the
 * line and, in runs that keep records, stores the event in memory too. Record needs the context
 * that In sets.
 */
#include "game/core/analytics.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/context.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/run_records.h"
#include "engine/core/services.h"

namespace qx {
namespace {

// Appends one line, first moving a full file aside (replacing the one moved before).
void Append(const std::string& folder, const std::string& text) {
  namespace fs = std::filesystem;
  const fs::path path = fs::path(folder) / "analytics.jsonl";
  std::error_code ec;
  // With no file yet, file_size sets ec and the move is skipped. The size is checked before
  // writing: a file of 1048575 bytes still takes this line and is moved on the next call.
  if (auto size = fs::file_size(path, ec); !ec && size >= Analytics::kMaxFileBytes) {
    fs::rename(path, fs::path(folder) / "analytics.1.jsonl", ec);
    if (ec) Log::Warn("analytics: cannot move the full " + path.string() + " aside: " + ec.message());
  }
  std::ofstream out(path, std::ios::app);
  if (out) out << text << '\n';
}

}  // namespace

Analytics& Analytics::In(Context& context) {
  Analytics& analytics = context.Part<Analytics>();
  analytics.context_ = &context;
  return analytics;
}

void Analytics::Record(AnalyticsEvent ev) {
  Json params = Json::object();
  // Each value keeps its type: an int becomes a JSON number, a string a JSON string.
  for (auto& [k, v] : ev.params) std::visit([&params, &key = k](auto& x) { params[key] = x; }, v);
  auto now = context_->services().Now();
  Json line = {{"time", std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count()},
               {"backEnd", ev.backEnd},
               {"name", ev.name},
               {"params", params}};
  std::string text = line.dump();
  Log::Info("analytics " + text);
  Append(context_->services().DataFolder(), text);
  if (!KeepRunRecords()) return;
  // Dropping half at a time makes the costly erase rare: at 4096 events the oldest 2048 go,
  // leaving room for 2048 more. dropped_ keeps SentTotal right.
  if (events_.size() >= kMaxKept) {
    const size_t drop = kMaxKept / 2;
    events_.erase(events_.begin(), events_.begin() + long(drop));
    dropped_ += drop;
  }
  events_.push_back(std::move(ev));
}

void Analytics::CustomEvent(const std::string& name, const AnalyticsParams& params) {
  Record({"engine", name, params});
}
void Analytics::LogEvent(const std::string& name) { Record({"app", name, {}}); }

std::string Analytics::LevelName(const std::string& prefix, int levelNumber) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%03d", levelNumber);
  return prefix + buf;
}

}  // namespace qx
