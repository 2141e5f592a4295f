#pragma once
// The local stand-ins behind MediationAds and MobileAds: videos are the in-game video card,
// loads and notifications run on AdWorkers threads.
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/core/ads.h"

namespace qx {

inline constexpr const char* kServiceConfigFile = "config/services.json";
/// The settings file as an object, or nothing (logged once) when it is missing or broken.
std::optional<Json> ReadServiceConfig(Context& context);
/// Reads a string setting into `out`; an absent key goes to `missing`, a wrong type is logged.
void ReadServiceSetting(Context& context, const Json& config, const char* key, std::string& out,
                        std::vector<std::string>& missing);
/// One log line naming every absent key.
void ReportMissingSettings(Context& context, const std::vector<std::string>& missing);
/// Logs a settings problem once per game, however often the settings are read.
void LogServiceConfigOnce(Context& context, LogLevel level, const std::string& message);

class LocalMediationAds : public MediationAds {
 public:
  void Init(const std::string& appKey) override;
  void SetNetworkTracking(bool on) override;
  void ValidateIntegration() override;
  /// Initialised, switched on and no video on screen.
  bool IsRewardedVideoAvailable() override;
  void ShowRewardedVideo() override;
  void OnApplicationPause(bool paused) override;
  bool initialised() const { return initialised_; }

 private:
  bool initialised_ = false;
};

class LocalRewardedAd : public MobileRewardedAd {
 public:
  /// `service` says whether loads succeed; the video shows in `context`'s game.
  LocalRewardedAd(MobileAds& service, Context& context, std::string unitId, float loadSeconds);
  /// Starts loading; after the load time the load succeeds when the service is switched on.
  void LoadAd() override;
  /// Loaded, not yet shown, and the service is switched on.
  bool IsLoaded() override;
  /// Shows the video once; an ad that is not loaded shows nothing.
  void Show() override;

 private:
  struct State {
    std::atomic<bool> loading{false}, loaded{false};
  };
  MobileAds& service_;
  Context& context_;
  std::string unitId_;
  float loadSeconds_;
  bool shown_ = false;
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

class LocalMobileAds : public MobileAds {
 public:
  void Initialize(const std::string& appId) override;
  std::unique_ptr<MobileRewardedAd> CreateRewardedAd(const std::string& unitId) override;
  bool initialised() const { return initialised_; }

 private:
  bool initialised_ = false;
};

}  // namespace qx
