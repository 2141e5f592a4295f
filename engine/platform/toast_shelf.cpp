/*
 * Keeps one message and its expiry tick; readers compare that with the clock, so no timer clears
 * it.
 */
#include "engine/platform/toast_shelf.h"

#include <SDL.h>

#include <limits>

namespace qx {

void ToastShelf::Show(const std::string& text) {
  text_ = text;
  until_ = SDL_GetTicks64() + kToastMillis;
}

std::string ToastShelf::Active() const { return SDL_GetTicks64() < until_ ? text_ : std::string(); }

double ToastShelf::SecondsLeft() const {
  uint64_t now = SDL_GetTicks64();
  // The test keeps the unsigned subtraction from wrapping; 500 ticks left give 0.5.
  return now < until_ ? double(until_ - now) / 1000 : std::numeric_limits<double>::infinity();
}

}  // namespace qx
