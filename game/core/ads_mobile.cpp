/*
 * Loads and shows the mobile service's rewarded ads, one video per ad object. LoadAd starts a
 * timed job on AdWorkers, the job leaves its result in the shared atomic State, and IsLoaded and
 * Show read it from there. Creating an ad before Initialize is logged but still works.
 */
#include "engine/core/log.h"
#include "game/core/ad_workers.h"
#include "game/core/ads_local.h"
#include "game/core/video_card.h"

namespace qx {

void LocalMobileAds::Initialize(const std::string& appId) {
  initialised_ = true;
  Log::Info("mobile ads: initialised with app id \"" + appId + "\"");
}

std::unique_ptr<MobileRewardedAd> LocalMobileAds::CreateRewardedAd(const std::string& unitId) {
  if (!initialised_) Log::Warn("mobile ads: rewarded ad for \"" + unitId + "\" created before Initialize");
  ++adsCreated;
  // The load time is read here, so changed settings reach only ads created afterwards. context_
  // must already be set, which MobileAds::In does.
  return std::make_unique<LocalRewardedAd>(*this, *context_, unitId, LoadAdSettings(*context_).loadSeconds);
}

LocalRewardedAd::LocalRewardedAd(MobileAds& service, Context& context, std::string unitId, float loadSeconds)
    : service_(service), context_(context), unitId_(std::move(unitId)), loadSeconds_(loadSeconds) {}

void LocalRewardedAd::LoadAd() {
  // A failed load leaves all three flags false, so LoadAd may be called again on the same ad.
  // loaded stays true after showing, which is why the message tests shown_ first.
  if (shown_ || state_->loading || state_->loaded) {
    Log::Warn("mobile ads: the ad for \"" + unitId_ + "\" is already " +
              (shown_            ? "shown"
               : state_->loading ? "loading"
                                 : "loaded") +
              "; a rewarded ad loads once");
    return;
  }
  // Set before the job starts, so a second LoadAd during the wait is turned away.
  state_->loading = true;
  // The thread holds the shared state and a copy of the callback, so the ad may be dropped meanwhile.
  auto state = state_;
  auto loaded = onLoaded;
  std::string unit = unitId_;
  // The service outlives the thread: the game's workers are joined before it goes.
  MobileAds* service = &service_;
  AdWorkers::In(context_).RunAfter(loadSeconds_, [state, loaded, unit, service] {
    state->loading = false;
    if (!service->available) {
      Log::Warn("mobile ads: no ad to load for \"" + unit + "\" (service switched off); not retried");
      return;
    }
    // Set before the callback, so a subscriber told of the load finds the state already loaded.
    state->loaded = true;
    if (loaded) loaded();
  });
}

bool LocalRewardedAd::IsLoaded() { return state_->loaded && !shown_ && service_.available; }

void LocalRewardedAd::Show() {
  if (!IsLoaded()) {
    Log::Info("mobile ads: the ad for \"" + unitId_ + "\" is not loaded; nothing to show");
    return;
  }
  if (VideoCard::Showing(context_)) {
    Log::Info("mobile ads: a video is already showing; the ad for \"" + unitId_ + "\" waits");
    return;
  }
  // The card's callback holds copies and no pointer to the ad, so the ad may be destroyed while
  // its video is on screen.
  auto reward = onUserEarnedReward, closed = onClosed;
  AdWorkers& workers = AdWorkers::In(context_);
  VideoCard* card = VideoCard::Open(context_, "mobile", LoadAdSettings(context_).videoSeconds,
                                    [reward, closed, &workers](bool watched) {
                                      workers.Run([=] {
                                        if (watched && reward) reward();
                                        if (closed) closed();
                                      });
                                    });
  // Only a card that opened uses the ad up; after a refusal it stays loaded and Show can be tried
  // again.
  if (card) shown_ = true;
}

}  // namespace qx
