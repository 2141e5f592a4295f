/*
 * Hides the badges of rewards already claimed, records that the shop was visited, and pays a
 * pending page reward when the game resumes. The two page buttons set flags in this panel's own
 * rewards_, and the pause listener added in OnStart settles them, so a tap in the settings is not
 * pending here. The claim itself is shared through the stored keys.
 */
#include "game/ui/shop_panel.h"

#include "engine/core/services.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"

namespace qx {

namespace {
// One resume settles the first pending entry. OnPause relies on there being just these two:
// whatever is not Facebook is taken as Instagram.
constexpr SocialReward kOrder[] = {SocialReward::facebook, SocialReward::instagram};

void HideIf(bool claimed, const Weak<Object>& badge) {
  if (auto* o = badge.Get(); o && claimed) o->SetActive(false);
}
}  // namespace

void ShopPanel::OnStart() {
  HideIf(SocialRewards::Claimed(context(), SocialReward::facebook), facebookBonusIcon);
  HideIf(SocialRewards::Claimed(context(), SocialReward::instagram), instagramkBonusIcon);
  // Set as soon as the shop starts, whether or not anything is earned in it.
  GameManager::shopVisited(context()) = true;
  context().services().OnPause.AddListener(this, [this](bool paused) { OnPause(paused); });
}

void ShopPanel::OnPause(bool paused) {
  auto paid = rewards_.OnPause(context(), paused, kOrder);
  // Without a payment both badges stay as they are.
  if (!paid) return;
  HideIf(true, *paid == SocialReward::facebook ? facebookBonusIcon : instagramkBonusIcon);
}

void ShopPanel::Close() {
  if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
  if (auto* gm = GameManager::instance(context()).Get()) gm->OpenLevel(gm->currentLevel);
}

void ShopPanel::OpenFacebook() { rewards_.OpenPage(*this, SocialReward::facebook); }
void ShopPanel::OpenInstagram() { rewards_.OpenPage(*this, SocialReward::instagram); }

void ShopPanel::WatchVideo() {
  if (auto* am = AudioManager::instance(context()).Get()) am->PlaySound(SoundType::buttonClick);
  if (auto* gm = GameManager::instance(context()).Get()) gm->ShowRewarded();
}

void ShopPanel::Bind(Binder& b) {
  b.Field("facebookBonusIcon", &ShopPanel::facebookBonusIcon)
      .Field("instagramkBonusIcon", &ShopPanel::instagramkBonusIcon)
      .Method("Close", &ShopPanel::Close)
      .Method("OpenFacebook", &ShopPanel::OpenFacebook)
      .Method("OpenInstagram", &ShopPanel::OpenInstagram)
      .Method("WatchVideo", &ShopPanel::WatchVideo);
}

QX_COMPONENT(ShopPanel);

}  // namespace qx
