#pragma once
// System services behind one interface: the desktop and the headless runner implement it.
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace qx {

using Clock = std::chrono::system_clock;

class SystemServices {
 public:
  virtual ~SystemServices() = default;
  /// Opens a deep link, web page, mail link or store page.
  virtual void OpenURL(const std::string& url) = 0;
  /// Share sheet with text and title (desktop: clipboard and a toast).
  virtual void Share(const std::string& text, const std::string& title) = 0;
  virtual std::string DeviceModel() const = 0;
  virtual std::string OperatingSystem() const = 0;
  virtual std::string AppVersion() const { return "0.1.0"; }
  virtual std::string PackageId() const { return "com.quandrix.game"; }
  /// The local clock as an instant; the time zone is the system's.
  virtual Clock::time_point Now() const = 0;
  /// Sends the app to the background (desktop: minimise the window).
  virtual void SendToBackground() = 0;
  virtual void SetTargetFrameRate(int fps) { targetFrameRate = fps; }
  /// Folder for the player's data (store, analytics).
  virtual std::string DataFolder() const = 0;
  /// A desktop window: the mouse and keys stand in for fingers and sensors.
  virtual bool DesktopWindow() const { return false; }
  /// The system's preferred locales, most preferred first ("tr-TR", "en", ...); empty when unknown.
  virtual std::vector<std::string> PreferredLocales() const { return {}; }
  /// A toast message over the game (desktop feedback for share and similar).
  virtual void Toast(const std::string& text) { toasts.push_back(text); }

  /// Raised with true when the app goes to the background, false when it comes back.
  Event<bool> OnPause;
  int targetFrameRate = 60;
  std::vector<std::string> openedUrls;  ///< every URL opened, in order
  std::vector<std::string> toasts;
};

/// Records and never opens anything: a context's services until the platform installs its own.
class NullServices : public SystemServices {
 public:
  void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
  void Share(const std::string& text, const std::string&) override { Toast(text); }
  std::string DeviceModel() const override { return "test device"; }
  std::string OperatingSystem() const override { return "test os"; }
  Clock::time_point Now() const override { return Clock::now(); }
  void SendToBackground() override {}
  std::string DataFolder() const override;
};

}  // namespace qx
