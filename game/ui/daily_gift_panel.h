#pragma once
// The daily gift: a box worth 10 coins on the first opening and whenever more than a day has
// passed since the last one was opened; otherwise a come-back-tomorrow notice. The card drops in
// from above.
#include <optional>
#include <string>

#include "engine/core/services.h"
#include "engine/scene/sole_instance.h"
#include "engine/tween/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ui/pop_up_panel.h"

namespace qx {

class PrefStore;

/// Whether a gift is due at `now` given the stored "lastGiftTime" (nothing when absent): more than
/// one day between the stored and the current local time. A text that is not a gift time counts
/// as no gift taken yet (and is logged). A gift stored as taken later than `now` counts as taken
/// `now`.
bool GiftDue(const std::optional<std::string>& stored, Clock::time_point now);

/// The stored "lastGiftTime", if any. A gift taken while the clock ran ahead (or a stored value
/// far in the future) is stored again as taken at `now`, so once the clock is right the next gift
/// comes a day later instead of years later.
std::optional<std::string> StoredGiftTime(PrefStore& store, Clock::time_point now);

class GiftPanel : public PopUpPanel {
 public:
  /// The game's live one.
  static Weak<GiftPanel>& instance(Context& context) { return SoleInstance<GiftPanel>(context); }
  static constexpr int reward = 10;

  Weak<Object> comeBackTomorrow, content, particles, giftUp, giftDown;
  Weak<Image> bgImage;
  SpriteRef spriteNormal, spriteOpened;
  Weak<Animator> anim;
  Weak<Button> skipButton;

  GiftPanel();
  void Open();
  void Close();
  /// The open-the-gift button's click.
  void OpenGift();
  bool CanOpenGift() const;
  void SaveOpenedTime();
  float hiddenY() const { return Hidden(); }

  void OnCreate() override;
  void OnStart() override;
  static void Bind(Binder& b);

 private:
  /// The box's two states: the lid lifts off and fades ("giftopen"), or sits back on ("giftclose").
  void PlayState(bool opened);
  Vec2 lidRest_;
};

}  // namespace qx
