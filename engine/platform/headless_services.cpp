/*
 * Stands in for the device in runs without a window: links, shares and background requests are
 * kept in lists and counters. The time is base_ plus offset_, moved only by SetClock and
 * AddSeconds. Before a step the headless host takes the background request first and adds the
 * step's seconds after.
 */
#include "engine/platform/headless_services.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/locales.h"

namespace qx {

Clock::time_point HeadlessServices::DefaultStart() {
  // 2025-01-15 10:00:00 UTC
  return Clock::time_point(std::chrono::seconds(1736935200));
}

HeadlessServices::HeadlessServices(std::string dataFolder, Clock::time_point start)
    : dataFolder_(std::move(dataFolder)), base_(start) {}

void HeadlessServices::OpenURL(const std::string& url) {
  openedUrls.push_back(url);
  Log::Info("open url: " + url);
}

void HeadlessServices::Share(const std::string& text, const std::string& title) {
  shares.push_back({text, title});
  Log::Info("share \"" + title + "\": " + text);
  Toast("Copied to clipboard");
}

std::string HeadlessServices::OperatingSystem() const { return "headless runner"; }

Clock::time_point HeadlessServices::Now() const {
  // Cut to whole clock ticks only here; the fraction stays in offset_ for later steps.
  return base_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(offset_));
}

void HeadlessServices::SendToBackground() {
  ++backgroundRequests;
  ++untakenBackground_;
  Log::Info("send to background");
}

void HeadlessServices::SetClock(Clock::time_point t) {
  base_ = t;
  offset_ = 0;
}

void HeadlessServices::AddSeconds(double seconds) {
  // One NaN or infinity would stay in offset_ and spoil Now() until the next SetClock.
  if (!std::isfinite(seconds)) {
    Log::Error("headless clock: cannot add a non-finite number of seconds");
    return;
  }
  offset_ += seconds;
}

bool HeadlessServices::TakeBackgroundRequest() {
  bool any = untakenBackground_ > 0;
  // Requests between two calls merge: three of them give true once, then false.
  untakenBackground_ = 0;
  return any;
}

std::vector<std::string> HeadlessServices::PreferredLocales() const {
  const char* hint = SDL_GetHint(SDL_HINT_PREFERRED_LOCALES);
  if (!hint || !*hint) return {};
  return SdlPreferredLocales();
}

}  // namespace qx
