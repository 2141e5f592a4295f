#pragma once
// System services of the headless runner: nothing leaves the process. URLs, shares, toasts and
// requests to go to the background are recorded, and the clock is the runner's to set.
#include <string>
#include <vector>

#include "engine/core/services.h"

namespace qx {

class HeadlessServices : public SystemServices {
 public:
  /// A fixed start instant, so that a run replays the same way from its seed.
  static Clock::time_point DefaultStart();

  explicit HeadlessServices(std::string dataFolder, Clock::time_point start = DefaultStart());

  void OpenURL(const std::string& url) override;
  /// Records the share and shows the same toast the desktop does.
  void Share(const std::string& text, const std::string& title) override;
  std::string DeviceModel() const override { return "headless"; }
  std::string OperatingSystem() const override;
  Clock::time_point Now() const override;
  void SendToBackground() override;
  std::string DataFolder() const override { return dataFolder_; }
  /// A test run is a phone set to English unless SDL_PREFERRED_LOCALES says otherwise (the
  /// machine's own LANG never changes a run).
  std::vector<std::string> PreferredLocales() const override;
  /// A run is a phone unless a script makes it a desktop with a mouse and keys (`device desktop`).
  bool DesktopWindow() const override { return desktopWindow; }
  bool desktopWindow = false;

  /// Sets the clock to an instant; it goes on advancing with the frames from there.
  void SetClock(Clock::time_point t);
  /// Moves the clock by `seconds` (negative goes back). Non-finite values are refused and logged.
  void AddSeconds(double seconds);
  /// True when SendToBackground was called since the last call (the app then raises the pause).
  bool TakeBackgroundRequest();

  struct SharedText {
    std::string text, title;
  };
  std::vector<SharedText> shares;  ///< every share, in order
  int backgroundRequests = 0;      ///< SendToBackground calls so far

 private:
  std::string dataFolder_;
  Clock::time_point base_;
  double offset_ = 0;  // seconds past base_, kept apart so 1/60 steps do not round away
  int untakenBackground_ = 0;
};

}  // namespace qx
