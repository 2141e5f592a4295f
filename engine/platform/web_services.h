#pragma once
// System services in a browser: links open in a new tab, a share goes to the share sheet (or the
// clipboard with a toast), the device is described by the browser, and "going to the background"
// leaves the page the way the back gesture would. Toasts are the desktop's; the desktop's key
// stand-ins only where the page has a mouse.
#ifdef __EMSCRIPTEN__
#include <string>

#include "engine/platform/desktop_services.h"

namespace qx {

class WebServices : public DesktopServices {
 public:
  WebServices(SDL_Window* window, std::string dataFolder) : DesktopServices(window, std::move(dataFolder)) {}

  void OpenURL(const std::string& url) override;
  void Share(const std::string& text, const std::string& title) override;
  std::string DeviceModel() const override;
  std::string OperatingSystem() const override;
  void SendToBackground() override;
  /// Only with a mouse (a fine pointer that hovers) do the desktop's stand-ins make sense; a
  /// phone's or tablet's browser has real fingers.
  bool DesktopWindow() const override;
};

}  // namespace qx
#endif
