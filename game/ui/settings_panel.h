#pragma once
// The settings: sound, music and notification switches as on/off button pairs, the Facebook,
// Instagram and share rewards (shared with the shop), the feedback mail and the way back.
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/ui/social_rewards.h"

namespace qx {

class SettingsPanel : public Component {
 public:
  Weak<Button> soundOnButton, soundOffButton, musicOnButton, musicOffButton, notificationOnButton,
      notificationOffButton;
  SpriteRef onButtonEnabledSprite, onButtonDisabledSprite, offButtonEnabledSprite, offButtonDisabledSprite;
  Weak<Object> facebookBonusIcon, instagramkBonusIcon, shareBonusIcon;

  void Close();
  void OpenFacebook();
  void OpenInstagram();
  void Share();
  void SendEmail();
  const SocialRewards& rewards() const { return rewards_; }

  void OnCreate() override;
  static void Bind(Binder& b);

 private:
  void ShowPair(const Weak<Button>& onButton, const Weak<Button>& offButton, bool on);
  void Switch(const Weak<Button>& button, const Weak<Button>& onButton, const Weak<Button>& offButton, bool on,
              void (*action)(Context&, bool));
  void OnPause(bool paused);
  SocialRewards rewards_;
};

}  // namespace qx
