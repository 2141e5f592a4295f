/*
 * Ties the ad services and their workers to a game's context and reads the settings they run on.
 * The In accessors go through AdRuntime, which hands both services their context on the way.
 * LoadAdSettings starts from built-in values, takes the parsed file from ReadServiceConfig and
 * lets each valid entry replace its default. Absent keys are gathered and logged in one line,
 * while a wrong value gets a line of its own. The parsed file and the messages already logged sit
 * in ServiceConfigMemo, a part of the same context.
 */
#include "game/core/ads.h"

#include <filesystem>
#include <set>

#include "engine/core/assets.h"
#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "game/core/ad_workers.h"
#include "game/core/ads_local.h"

namespace qx {

// The services and their threads, one set per game: members die in reverse order, so the threads
// are joined before the services they read go away. The queue the threads post to is shared, so
// it outlives them.
struct AdRuntime {
  LocalMediationAds mediation;
  LocalMobileAds mobile;
  AdWorkers workers;

  static AdRuntime& In(Context& context) {
    AdRuntime& runtime = context.Part<AdRuntime>();
    // Set on each access, so a service reached through In has its context before the caller can
    // use it. A service built on its own keeps a null context_.
    runtime.mediation.context_ = runtime.mobile.context_ = &context;
    return runtime;
  }
};

AdWorkers& AdWorkers::In(Context& context) { return AdRuntime::In(context).workers; }
MediationAds& MediationAds::In(Context& context) { return AdRuntime::In(context).mediation; }
MobileAds& MobileAds::In(Context& context) { return AdRuntime::In(context).mobile; }

namespace {
// What a game has read of its settings file and said about it: each game reads its own folder's
// file and says each problem once, however often it reads the settings.
struct ServiceConfigMemo {
  struct Cached {
    std::string path;
    std::filesystem::file_time_type stamp;
    std::optional<Json> json;
  };
  std::optional<Cached> cache;
  std::set<std::string> said;
};
}  // namespace

void LogServiceConfigOnce(Context& context, LogLevel level, const std::string& message) {
  // The whole text is the key: insert reports false for a message logged before, while the same
  // setting with a different bad value makes a new text and is logged again.
  if (!context.Part<ServiceConfigMemo>().said.insert(message).second) return;
  Log::Write(level, message);
}

// Read once and kept until the file changes: videos and ads ask for their settings every time.
std::optional<Json> ReadServiceConfig(Context& context) {
  std::optional<ServiceConfigMemo::Cached>& cache = context.Part<ServiceConfigMemo>().cache;
  std::string path = context.assets().Path(kServiceConfigFile);
  std::error_code ec;
  auto stamp = std::filesystem::last_write_time(path, ec);
  // An empty result counts as a hit too, so a broken file is not parsed again until its write time
  // changes. If the time cannot be read, the cache is passed over.
  if (!ec && cache && cache->path == path && cache->stamp == stamp) return cache->json;
  std::string error;
  auto json = ReadJsonFile(path, error);
  if (!json) {
    LogServiceConfigOnce(context, LogLevel::Warning, "services: " + error + "; using the built-in settings");
  } else if (!json->is_object()) {
    LogServiceConfigOnce(context, LogLevel::Error,
                         "services: " + path + ": expected an object of settings; using the built-in settings");
    // Callers look settings up by key, so a valid file holding, say, an array must end as "no
    // settings", just like one that failed to parse.
    json.reset();
  }
  // Without a write time a later change could not be noticed, so nothing is kept and the next call
  // reads the file again.
  if (ec)
    cache.reset();
  else
    cache = ServiceConfigMemo::Cached{path, stamp, json};
  return json;
}

void ReadServiceSetting(Context& context, const Json& config, const char* key, std::string& out,
                        std::vector<std::string>& missing) {
  auto it = config.find(key);
  if (it == config.end()) {
    // Here and in the wrong-type branch `out` stays untouched, so the default the caller put there
    // beforehand stands.
    missing.push_back(key);
  } else if (!it->is_string()) {
    LogServiceConfigOnce(context, LogLevel::Error,
                         "services: " + context.assets().Path(kServiceConfigFile) + ": \"" + key +
                             "\" must be a string, got " + it->dump() + "; using the default");
  } else {
    out = it->get<std::string>();
  }
}

void ReportMissingSettings(Context& context, const std::vector<std::string>& missing) {
  if (missing.empty()) return;
  std::string list;
  for (auto& k : missing) list += (list.empty() ? "" : ", ") + k;
  LogServiceConfigOnce(
      context, LogLevel::Warning,
      "services: " + context.assets().Path(kServiceConfigFile) + " lacks " + list + "; using the defaults");
}

namespace {

void ReadSeconds(Context& context, const Json& config, const char* key, float& out, bool zeroAllowed,
                 std::vector<std::string>& missing) {
  auto it = config.find(key);
  if (it == config.end()) {
    missing.push_back(key);
    return;
  }
  // The type test comes first because get<double> throws on a string. With zeroAllowed false, 0 is
  // refused and 0.1 passes; 3599 passes and 3600 does not.
  bool ok =
      it->is_number() && (zeroAllowed ? it->get<double>() >= 0 : it->get<double>() > 0) && it->get<double>() < 3600;
  if (!ok) {
    LogServiceConfigOnce(context, LogLevel::Error,
                         "services: " + context.assets().Path(kServiceConfigFile) + ": \"" + key +
                             "\" must be a number of seconds, " + (zeroAllowed ? "0 or more" : "above 0") +
                             " and below 3600, got " + it->dump() + "; using the default");
    return;
  }
  out = it->get<float>();
}

}  // namespace

AdSettings LoadAdSettings(Context& context) {
  // The values fill the members in declaration order, so reordering AdSettings would mix up the
  // ids. videoSeconds and loadSeconds keep their member defaults, 5 and 0.3.
  AdSettings s{"local-mobile-app", "local-mobile-rewarded", "local-mediation-key"};
  auto config = ReadServiceConfig(context);
  if (!config) return s;
  std::vector<std::string> missing;
  ReadServiceSetting(context, *config, "mobileAppId", s.mobileAppId, missing);
  ReadServiceSetting(context, *config, "mobileRewardedUnitId", s.mobileRewardedUnitId, missing);
  ReadServiceSetting(context, *config, "mediationAppKey", s.mediationAppKey, missing);
  ReadSeconds(context, *config, "videoSeconds", s.videoSeconds, false, missing);
  ReadSeconds(context, *config, "loadSeconds", s.loadSeconds, true, missing);
  ReportMissingSettings(context, missing);
  return s;
}

}  // namespace qx
