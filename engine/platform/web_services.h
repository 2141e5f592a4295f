#pragma once
// System services in a browser: links open in a new tab, a share goes to the share sheet (or the
// clipboard with a toast), the device is described by the browser, and "going to the background"
// leaves the page the way the back gesture would. Toasts show over the game as in a window; the
// desktop's key stand-ins only where the page has a mouse.
#include <string>

#include "engine/core/services.h"
#include "engine/platform/toast_shelf.h"

namespace qx {

class WebServices : public SystemServices {
 public:
  explicit WebServices(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

  void OpenURL(const std::string& url) override;
  void Share(const std::string& text, const std::string& title) override;
  std::string DeviceModel() const override;
  std::string OperatingSystem() const override;
  void SendToBackground() override;
  Clock::time_point Now() const override { return Clock::now(); }
  std::string DataFolder() const override { return dataFolder_; }
  void Toast(const std::string& text) override;
  std::vector<std::string> PreferredLocales() const override;
  /// Only with a mouse (a fine pointer that hovers) do the desktop's stand-ins make sense; a
  /// phone's or tablet's browser has real fingers.
  bool DesktopWindow() const override;

  const ToastShelf& toasts() const { return toasts_; }

 private:
  std::string dataFolder_;
  ToastShelf toasts_;
};

}  // namespace qx
