/*
 * Carries the game's requests out to the desktop through SDL and uname. A link or a share that
 * fails ends in a log warning, not in a result for the caller. Toasts go both to the base class
 * and to the shelf that the window's host hands out. The window may be null until SetWindow, so
 * minimising checks it first.
 */
#include "engine/platform/desktop_services.h"

#include <SDL.h>
#include <sys/utsname.h>

#include "engine/core/log.h"
#include "engine/platform/locales.h"

namespace qx {

DesktopServices::DesktopServices(SDL_Window* window, std::string dataFolder)
    : window_(window), dataFolder_(std::move(dataFolder)) {}

std::vector<std::string> DesktopServices::PreferredLocales() const { return SdlPreferredLocales(); }

void DesktopServices::OpenURL(const std::string& url) {
  // Recorded before the attempt, so openedUrls also holds links that failed to open.
  openedUrls.push_back(url);
  Log::Info("open url: " + url);
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warn("could not open " + url + ": " + SDL_GetError());
}

void DesktopServices::Share(const std::string& text, const std::string& title) {
  Log::Info("share \"" + title + "\": " + text);
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    Log::Warn(std::string("share: the clipboard refused the text: ") + SDL_GetError());
    Toast("Could not copy to the clipboard");
    return;
  }
  Toast("Copied to clipboard");
}

std::string DesktopServices::DeviceModel() const {
  utsname u{};
  if (uname(&u) != 0) return "Desktop";
  return std::string("Desktop ") + u.machine;
}

std::string DesktopServices::OperatingSystem() const {
  std::string os = SDL_GetPlatform();
  utsname u{};
  if (uname(&u) == 0) os += std::string(" (") + u.sysname + " " + u.release + ")";
  return os;
}

void DesktopServices::SendToBackground() {
  if (window_) SDL_MinimizeWindow(window_);
}

void DesktopServices::Toast(const std::string& text) {
  SystemServices::Toast(text);
  toasts_.Show(text);
}

}  // namespace qx
