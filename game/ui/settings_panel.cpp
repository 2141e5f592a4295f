/*
 * Paints the sound and music button pairs from the current settings, wires the clicks of all three
 * pairs, and pays the page and share rewards once the player is back in the game. A click on a
 * switch plays the click sound, applies its fixed value and repaints both buttons of the pair. The
 * reward buttons just mark a reward as pending in rewards_. Payment comes later, when the pause
 * listener added in OnCreate hears of a resume, and the badge of the paid reward is then hidden.
 */
#include "game/ui/settings_panel.h"

#include "engine/core/services.h"
#include "engine/ui/image.h"
#include "game/core/ads.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/ui/feedback_mail.h"

namespace qx {

namespace {
// The order in which pending rewards are settled, one per resume. With Facebook and share both
// pending, the first resume deals with Facebook and share waits for the next one.
constexpr SocialReward kSettingsRewards[] = {SocialReward::facebook, SocialReward::instagram, SocialReward::share};

// Leaves the look as it is when the button is gone, the sprite is unset or the button's graphic is
// not an Image.
void SetSwitchLook(const Weak<Button>& button, const SpriteRef& sprite) {
  auto* b = button.Get();
  if (!b || sprite.empty()) return;
  auto* image = dynamic_cast<Image*>(b->TargetGraphic());
  if (image) image->SetSprite(sprite.name);
}

// A live AudioManager takes the change itself. Without one the value is set through the static
// function, and just when it differs, so choosing the current state again writes nothing.
void SoundSwitch(Context& context, bool on) {
  if (auto* am = AudioManager::instance(context).Get())
    am->SetSoundOn(on);
  else if (AudioManager::SoundOn(context) != on)
    AudioManager::SetSoundOnValue(context, on);
}

void MusicSwitch(Context& context, bool on) {
  if (auto* am = AudioManager::instance(context).Get())
    am->SetMusicOn(on);
  else if (AudioManager::MusicOn(context) != on)
    AudioManager::SetMusicOnValue(context, on);
}

// Hides and never shows: with claimed false the badge keeps whatever state it had.
void HideBadgeIf(bool claimed, const Weak<Object>& badge) {
  if (auto* o = badge.Get(); o && claimed) o->SetActive(false);
}
}  // namespace

// With on true, the on button gets its enabled sprite and the off button its disabled one; with on
// false, the reverse.
void SettingsPanel::ShowPair(const Weak<Button>& onButton, const Weak<Button>& offButton, bool on) {
  SetSwitchLook(onButton, on ? onButtonEnabledSprite : onButtonDisabledSprite);
  SetSwitchLook(offButton, on ? offButtonDisabledSprite : offButtonEnabledSprite);
}

// Here button is the one that is clicked, and the pair is what gets repainted. The value is fixed
// when wiring, so a second click on the same button applies it again instead of toggling. The weak
// handles are copied into the listener and looked up again at click time, so a button destroyed
// meanwhile is skipped.
void SettingsPanel::Switch(const Weak<Button>& button, const Weak<Button>& onButton, const Weak<Button>& offButton,
                           bool on, void (*action)(Context&, bool)) {
  auto* b = button.Get();
  if (!b) return;
  b->onClick.AddListener(this, [this, onButton, offButton, on, action] {
    // The click sound is asked for before the action, so it still falls under the old setting when
    // sound is being switched off.
    PlayClick(*this);
    // A null action makes the click change just the looks of the pair.
    if (action) action(context(), on);
    ShowPair(onButton, offButton, on);
  });
}

void SettingsPanel::OnCreate() {
  ShowPair(soundOnButton, soundOffButton, AudioManager::SoundOn(context()));
  ShowPair(musicOnButton, musicOffButton, AudioManager::MusicOn(context()));
  Switch(soundOnButton, soundOnButton, soundOffButton, true, SoundSwitch);
  Switch(soundOffButton, soundOnButton, soundOffButton, false, SoundSwitch);
  Switch(musicOnButton, musicOnButton, musicOffButton, true, MusicSwitch);
  Switch(musicOffButton, musicOnButton, musicOffButton, false, MusicSwitch);
  Switch(notificationOnButton, notificationOnButton, notificationOffButton, true, nullptr);
  Switch(notificationOffButton, notificationOnButton, notificationOffButton, false, nullptr);
  // A reward claimed earlier, here or in the shop, is found under the same stored key, so its
  // badge is hidden from the start.
  HideBadgeIf(SocialRewards::Claimed(context(), SocialReward::facebook), facebookBonusIcon);
  HideBadgeIf(SocialRewards::Claimed(context(), SocialReward::instagram), instagramkBonusIcon);
  HideBadgeIf(SocialRewards::Claimed(context(), SocialReward::share), shareBonusIcon);
  context().services().OnPause.AddListener(this, [this](bool paused) { OnPause(paused); });
}

void SettingsPanel::OnPause(bool paused) {
  auto paid = rewards_.OnPause(context(), paused, kSettingsRewards);
  // Empty on a pause, with nothing pending, or when the reward was not paid; the badges then stay
  // as they are.
  if (!paid) return;
  const Weak<Object>& badge = *paid == SocialReward::facebook    ? facebookBonusIcon
                              : *paid == SocialReward::instagram ? instagramkBonusIcon
                                                                 : shareBonusIcon;
  HideBadgeIf(true, badge);
}

void SettingsPanel::Close() {
  PlayClick(*this);
  // Leaving the settings opens the current level again through the manager; without a manager just
  // the click is heard.
  if (auto* gm = GameManager::instance(context()).Get()) gm->OpenLevel(gm->currentLevel);
}

void SettingsPanel::OpenFacebook() { rewards_.OpenPage(*this, SocialReward::facebook); }
void SettingsPanel::OpenInstagram() { rewards_.OpenPage(*this, SocialReward::instagram); }

void SettingsPanel::Share() {
  // Marked as pending before the share sheet opens, so that the resume after it finds the flag
  // however soon it comes.
  rewards_.Shared();
  context().services().Share("Check this game out!\n" + LoadServiceLinks(context()).shareLink, "Quandrix");
}

void SettingsPanel::SendEmail() {
  PlayClick(*this);
  auto& sys = context().services();
  sys.OpenURL(FeedbackMailUrl(LoadServiceLinks(context()).feedbackMail, sys.DeviceModel(), sys.OperatingSystem(),
                              sys.AppVersion()));
}

void SettingsPanel::Bind(Binder& b) {
  b.Field("soundOnButton", &SettingsPanel::soundOnButton)
      .Field("soundOffButton", &SettingsPanel::soundOffButton)
      .Field("musicOnButton", &SettingsPanel::musicOnButton)
      .Field("musicOffButton", &SettingsPanel::musicOffButton)
      .Field("notificationOnButton", &SettingsPanel::notificationOnButton)
      .Field("notificationOffButton", &SettingsPanel::notificationOffButton)
      .Field("onButtonEnabledSprite", &SettingsPanel::onButtonEnabledSprite)
      .Field("onButtonDisabledSprite", &SettingsPanel::onButtonDisabledSprite)
      .Field("offButtonEnabledSprite", &SettingsPanel::offButtonEnabledSprite)
      .Field("offButtonDisabledSprite", &SettingsPanel::offButtonDisabledSprite)
      .Field("facebookBonusIcon", &SettingsPanel::facebookBonusIcon)
      .Field("instagramkBonusIcon", &SettingsPanel::instagramkBonusIcon)
      .Field("shareBonusIcon", &SettingsPanel::shareBonusIcon)
      .Method("Close", &SettingsPanel::Close)
      .Method("OpenFacebook", &SettingsPanel::OpenFacebook)
      .Method("OpenInstagram", &SettingsPanel::OpenInstagram)
      .Method("Share", &SettingsPanel::Share)
      .Method("SendEmail", &SettingsPanel::SendEmail);
}

QX_COMPONENT(SettingsPanel);

}  // namespace qx
