#pragma once
// The shop: the one-time Facebook and Instagram rewards, a video for coins, the balance, and the
// way back to the level (which then offers a rewarded video).
#include "engine/scene/registry.h"
#include "game/ui/social_rewards.h"

namespace qx {

class ShopPanel : public Component {
 public:
  Weak<Object> facebookBonusIcon, instagramkBonusIcon;

  void Close();
  void OpenFacebook();
  void OpenInstagram();
  /// Shows a rewarded video when one is ready.
  void WatchVideo();
  const SocialRewards& rewards() const { return rewards_; }

  void OnStart() override;
  static void Bind(Binder& b);

 private:
  void OnPause(bool paused);
  SocialRewards rewards_;
};

}  // namespace qx
