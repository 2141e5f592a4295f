#pragma once
// System services on a desktop: the browser or mail program opens links, a share goes to the
// clipboard with a toast, the device is described by SDL and uname.
#include <string>

#include "engine/core/services.h"
#include "engine/platform/toast_shelf.h"

struct SDL_Window;

namespace qx {

class DesktopServices : public SystemServices {
 public:
  DesktopServices(SDL_Window* window, std::string dataFolder);
  /// The window to minimise on SendToBackground (may come after construction).
  void SetWindow(SDL_Window* window) { window_ = window; }

  void OpenURL(const std::string& url) override;
  void Share(const std::string& text, const std::string& title) override;
  std::string DeviceModel() const override;
  std::string OperatingSystem() const override;
  Clock::time_point Now() const override { return Clock::now(); }
  void SendToBackground() override;
  std::string DataFolder() const override { return dataFolder_; }
  void Toast(const std::string& text) override;
  std::vector<std::string> PreferredLocales() const override;
  bool DesktopWindow() const override { return true; }

  const ToastShelf& toasts() const { return toasts_; }

 private:
  SDL_Window* window_;
  std::string dataFolder_;
  ToastShelf toasts_;
};

}  // namespace qx
