#pragma once
// The one-time coin rewards for visiting the maker's pages and for sharing, shared by the shop
// and the settings: a button opens the other app (the web page 1 s later if the app did not take
// over), and the first return to the game pays the reward once per installation.
#include <optional>
#include <span>
#include <string>

#include "engine/scene/component.h"

namespace qx {

enum class SocialReward { facebook, instagram, share };

class SocialRewards {
 public:
  /// 50 for the pages, 25 for sharing.
  static int Coins(SocialReward r);
  /// The store key whose presence marks the reward as paid.
  static const char* Key(SocialReward r);
  static bool Claimed(Context& context, SocialReward r);

  /// Facebook or Instagram: opens the app link, and after 1 s of game time on `owner` the web
  /// link, unless the app was paused or resumed meanwhile.
  void OpenPage(Component& owner, SocialReward page);
  /// The share sheet was opened; its return is awaited.
  void Shared();
  /// Pause (true) or resume (false). A resume settles the first pending reward in `order` and
  /// clears its flag; returns it when coins were paid.
  std::optional<SocialReward> OnPause(Context& context, bool paused, std::span<const SocialReward> order);

  bool Pending(SocialReward r) const { return clicked_[int(r)]; }
  bool leftApp = false;

 private:
  bool clicked_[3] = {false, false, false};
};

}  // namespace qx
