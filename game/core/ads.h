#pragma once
// Rewarded videos from two ad services: a mediation service asked first and a mobile service as
// the fallback. Both are local stand-ins that show an in-game full-screen video card with a
// countdown; it can be watched to the end (reward) or closed early (no reward). Their
// notifications arrive on worker threads; subscribers are called there and must hand over to
// the main thread (MainThread::Post) before touching the game.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace qx {

class Context;

struct AdSettings {
  std::string mobileAppId, mobileRewardedUnitId, mediationAppKey;
  float videoSeconds = 5;    ///< length of the stand-in video
  float loadSeconds = 0.3f;  ///< how long loading takes on the worker thread
};

/// Reads config/services.json of the game's asset folder (missing values keep their defaults, logged).
AdSettings LoadAdSettings(Context& context);

class MediationAds {
 public:
  /// The game's service (made with its context, its threads joined when the context goes).
  static MediationAds& In(Context& context);
  virtual ~MediationAds() = default;
  virtual void Init(const std::string& appKey) = 0;
  virtual void SetNetworkTracking(bool on) = 0;
  virtual void ValidateIntegration() = 0;
  virtual bool IsRewardedVideoAvailable() = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void OnApplicationPause(bool paused) = 0;
  /// Called on a worker thread when a video was watched to the end.
  std::function<void()> onRewarded;
  std::function<void()> onOpened, onClosed, onStarted, onEnded;
  std::function<void(bool)> onAvailabilityChanged;
  std::function<void(const std::string&)> onShowFailed;
  /// Test switch: whether a video is available at all.
  std::atomic<bool> available{false};

 protected:
  friend struct AdRuntime;
  Context* context_ = nullptr;  // the game whose card shows the videos
};

class MobileRewardedAd {
 public:
  virtual ~MobileRewardedAd() = default;
  virtual void LoadAd() = 0;
  virtual bool IsLoaded() = 0;
  virtual void Show() = 0;
  /// Called on a worker thread.
  std::function<void()> onLoaded, onUserEarnedReward, onClosed;
};

class MobileAds {
 public:
  static MobileAds& In(Context& context);
  virtual ~MobileAds() = default;
  virtual void Initialize(const std::string& appId) = 0;
  virtual std::unique_ptr<MobileRewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
  /// Test switch: whether loads succeed; while it is off a loaded ad offers no video either.
  std::atomic<bool> available{true};
  /// Number of rewarded ad objects created this run.
  std::atomic<int> adsCreated{0};

 protected:
  friend struct AdRuntime;
  Context* context_ = nullptr;
};

/// The social-network service: initialised and logged, nothing else.
void InitSocialNetwork();

/// The maker's pages, the share link, the feedback address and the store page, from
/// assets/config/services.json (missing values keep their defaults, logged). The store page is
/// storeWebUrl followed by storePackage.
struct ServiceLinks {
  std::string facebookUrl, facebookAppUrl, instagramUrl, instagramAppUrl;
  std::string shareLink, feedbackMail, storePackage, storeWebUrl;
};
ServiceLinks LoadServiceLinks(Context& context);

}  // namespace qx
