#pragma once
// The stand-in rewarded video: a full-screen card over everything with a countdown on unscaled
// time. It sits under the persistent root, so a scene change does not end it, and its backdrop
// takes every touch meant for the scene beneath. Watched to the end or closed early, it reports
// once and removes itself. The back key closes it (no reward); in the background it waits.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace qx {

class Text;

class VideoCard : public Component {
 public:
  using EndFn = std::function<void(bool watched)>;
  /// Opens a card for `seconds`; `onEnd` runs on the main thread when it ends. Returns nullptr
  /// (and opens nothing) while another card is showing.
  /// The card goes over the persistent objects of the context's engine.
  static VideoCard* Open(Context& context, const std::string& serviceName, float seconds, EndFn onEnd);
  /// The game's card on screen, or nullptr.
  static VideoCard* Showing(Context& context);
  /// Whether the game's last card that ended was watched to the end.
  static bool LastWatched(Context& context);

  float remaining() const { return seconds_ - float(elapsed_); }
  /// Closes early: no reward.
  void Close() { Finish(false); }

  void OnUpdate() override;
  double NextDue() const override { return finished_ || paused_ ? kNeverDue : 0; }
  void OnDestroy() override;

 private:
  void Finish(bool watched);
  void ShowCountdown();

  float seconds_ = 0;
  double elapsed_ = 0;
  bool finished_ = false;
  bool destroyed_ = false;
  bool paused_ = false;  // the app is in the background: the countdown waits
  std::string countdownFormat_;
  EndFn onEnd_;
  Weak<Text> countdown_;
};

}  // namespace qx
