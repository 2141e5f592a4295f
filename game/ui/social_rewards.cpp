/*
 * Remembers which reward buttons were pressed and turns a later resume into at most one payment.
 * OpenPage and Shared raise a flag and clear leftApp. OnPause sets leftApp and, on a resume, takes
 * down the first raised flag in the given order.
 */
#include "game/ui/social_rewards.h"

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/platform/prefs.h"
#include "game/core/ads.h"
#include "game/core/extension_methods.h"
#include "game/core/game_manager.h"
#include "game/core/pref_keys.h"

namespace qx {

int SocialRewards::Coins(SocialReward r) { return r == SocialReward::share ? 25 : 50; }

const char* SocialRewards::Key(SocialReward r) {
  switch (r) {
    case SocialReward::facebook:
      return keys::facebookClaimed.name;
    case SocialReward::instagram:
      return keys::instagramClaimed.name;
    case SocialReward::share:
      return keys::shareClaimed.name;
  }
  return "";
}

// The key's presence counts, not its value.
bool SocialRewards::Claimed(Context& context, SocialReward r) { return PrefStore::In(context).HasKey(Key(r)); }

void SocialRewards::OpenPage(Component& owner, SocialReward page) {
  ServiceLinks links = LoadServiceLinks(owner.context());
  bool facebook = page == SocialReward::facebook;
  // Cleared before the link opens. A true left from an earlier pause would keep the web page from
  // opening.
  leftApp = false;
  clicked_[int(page)] = true;
  SystemServices& services = owner.context().services();
  services.OpenURL(facebook ? links.facebookAppUrl : links.instagramAppUrl);
  std::string web = facebook ? links.facebookUrl : links.instagramUrl;
  // The callback uses this object and the services by address, so both must still exist when it
  // runs.
  ExtensionMethods::WaitAndDo(&owner, 1.0f, [this, web, &services] {
    if (!leftApp) services.OpenURL(web);
  });
}

void SocialRewards::Shared() {
  clicked_[int(SocialReward::share)] = true;
  leftApp = false;
}

std::optional<SocialReward> SocialRewards::OnPause(Context& context, bool paused, std::span<const SocialReward> order) {
  leftApp = true;
  if (paused) return std::nullopt;
  for (SocialReward r : order) {
    if (!clicked_[int(r)]) continue;
    // Lowered before the checks, so a reward already claimed, or one with no manager to pay it,
    // uses up this resume and needs a new tap.
    clicked_[int(r)] = false;
    if (Claimed(context, r)) return std::nullopt;
    auto* gm = GameManager::instance(context).Get();
    if (!gm) {
      Log::Error(std::string("social reward \"") + Key(r) + "\": no GameManager to pay it; it stays unclaimed");
      return std::nullopt;
    }
    // The key and the coins are saved together: a crash neither pays twice nor loses the claim.
    gm->AddCoinsWith(Coins(r), [r, &context] { PrefStore::In(context).SetInt(Key(r), 1); });
    return r;
  }
  return std::nullopt;
}

}  // namespace qx
