/*
 * Shows the mediation service's rewarded video on the in-game card and reports its course through
 * callbacks run on AdWorkers. Init has to come first, since no video counts as available before
 * it. ShowRewardedVideo then either reports a failure or opens the card and reports availability
 * off, opened and started. When the card finishes, its own callback reports the ending, with the
 * reward only if the video was watched.
 */
#include "engine/core/log.h"
#include "game/core/ad_workers.h"
#include "game/core/ads_local.h"
#include "game/core/video_card.h"

namespace qx {
namespace {
template <class F, class... A>
void Call(const F& f, A... args) {
  // Subscribers may leave a callback unset, and calling an empty std::function throws.
  if (f) f(args...);
}
}  // namespace

void LocalMediationAds::Init(const std::string& appKey) {
  initialised_ = true;
  Log::Info("mediation ads: initialised with app key \"" + appKey + "\"");
}

void LocalMediationAds::SetNetworkTracking(bool on) {
  Log::Info(std::string("mediation ads: network-state tracking ") + (on ? "on" : "off"));
}

void LocalMediationAds::ValidateIntegration() { Log::Info("mediation ads: integration check passed (local stand-in)"); }

bool LocalMediationAds::IsRewardedVideoAvailable() {
  // A service on its own (no game to show in) has no card on screen either.
  return initialised_ && available && !(context_ && VideoCard::Showing(*context_));
}

void LocalMediationAds::OnApplicationPause(bool paused) {
  Log::Info(std::string("mediation ads: app ") + (paused ? "paused" : "resumed"));
}

void LocalMediationAds::ShowRewardedVideo() {
  if (!context_) {
    Log::Error("mediation ads: no game to show the video in");
    return;
  }
  auto failed = onShowFailed;
  if (!IsRewardedVideoAvailable()) {
    Log::Info("mediation ads: no rewarded video available to show");
    // The failure goes through a worker like the other notifications, so a subscriber hears of it
    // in the same way.
    AdWorkers::In(*context_).Run([failed] { Call(failed, std::string("no rewarded video available")); });
    return;
  }
  // The callbacks as they are now travel with the video; the threads never read the members.
  auto opened = onOpened, started = onStarted, ended = onEnded, rewarded = onRewarded, closed = onClosed;
  auto availability = onAvailabilityChanged;
  AdWorkers& workers = AdWorkers::In(*context_);
  VideoCard* card =
      VideoCard::Open(*context_, "mediation", LoadAdSettings(*context_).videoSeconds, [=, &workers](bool watched) {
        // One job makes all the calls, which fixes their order: ended, rewarded, closed,
        // available. Split over several Run calls they could overlap on separate threads. A video
        // closed early gives just the last two.
        workers.Run([=] {
          if (watched) {
            Call(ended);
            Call(rewarded);
          }
          Call(closed);
          Call(availability, true);
        });
      });
  if (!card) {
    AdWorkers::In(*context_).Run([failed] { Call(failed, std::string("a video is already showing")); });
    return;
  }
  AdWorkers::In(*context_).Run([=] {
    Call(availability, false);
    Call(opened);
    Call(started);
  });
}

}  // namespace qx
