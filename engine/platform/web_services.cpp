#include "engine/platform/web_services.h"

#include <emscripten.h>
#include <stdlib.h>

#include "engine/core/log.h"
#include "engine/platform/app.h"
#include "engine/platform/help_overlay.h"
#include "engine/platform/locales.h"
#include "engine/platform/web_host.h"
#include "engine/platform/web_input.h"

namespace {

// The page's own code, in JavaScript:
// clang-format off
// The game's page stays as it is; the link gets a tab of its own (a phone may hand it to an app).
EM_JS(void, qx_js_open_url, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });

// 2: the share sheet opened, 1: copied to the clipboard, 0: neither is available.
EM_JS(int, qx_js_share, (const char* text, const char* title), {
  const data = {title : UTF8ToString(title), text : UTF8ToString(text)};
  if (navigator.share && (!navigator.canShare || navigator.canShare(data))) {
    navigator.share(data).catch(function(e) { console.log('share: ' + e); });
    return 2;
  }
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(data.text).catch(function(e) { console.warn('share: the clipboard refused: ' + e); });
    return 1;
  }
  return 0;
});

EM_JS(char*, qx_js_user_agent, (), { return stringToNewUTF8(navigator.userAgent || 'browser'); });
// Kept up to date by the page as a mouse comes and goes (pre.js).
EM_JS(int, qx_js_has_mouse, (), { return Module.qxHasMouse ? 1 : 0; });
// clang-format on

std::string UserAgent() {
  char* ua = qx_js_user_agent();
  std::string s = ua ? ua : "browser";
  free(ua);
  return s;
}

}  // namespace

// The page's own texts (another tab, a sideways phone, a browser that keeps no saves) in the
// player's language, through the same words as the desktop help.
extern "C" EMSCRIPTEN_KEEPALIVE const char* qx_web_word(const char* key, const char* english) {
  static std::string word;
  qx::App* app = qx::WebApp();
  word = app ? qx::HelpWord(app->engine().context(), key, english) : english;
  return word.c_str();
}

namespace qx {

void WebServices::OpenURL(const std::string& url) {
  openedUrls.push_back(url);
  Log::Info("open url: " + url);
  qx_js_open_url(url.c_str());
}

void WebServices::Share(const std::string& text, const std::string& title) {
  Log::Info("share \"" + title + "\": " + text);
  switch (qx_js_share(text.c_str(), title.c_str())) {
    case 2:
      return;
    case 1:
      Toast("Copied to clipboard");
      return;
    default:
      Log::Warn("share: this browser has neither a share sheet nor a clipboard");
      Toast("Could not copy to the clipboard");
  }
}

std::string WebServices::DeviceModel() const {
  std::string ua = UserAgent();
  for (const char* kind : {"iPhone", "iPad", "Android"})
    if (ua.find(kind) != std::string::npos) return std::string("Browser on ") + kind;
  return "Browser";
}

std::string WebServices::OperatingSystem() const { return "Web (" + UserAgent() + ")"; }

void WebServices::SendToBackground() { WebInput::LeavePage(); }

bool WebServices::DesktopWindow() const { return qx_js_has_mouse() != 0; }

void WebServices::Toast(const std::string& text) {
  SystemServices::Toast(text);
  toasts_.Show(text);
}

std::vector<std::string> WebServices::PreferredLocales() const { return SdlPreferredLocales(); }

}  // namespace qx
