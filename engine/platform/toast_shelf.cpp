#include "engine/platform/toast_shelf.h"

#include <SDL.h>

namespace qx {

void ToastShelf::Show(const std::string& text) {
  text_ = text;
  until_ = SDL_GetTicks64() + kToastMillis;
}

std::string ToastShelf::Active() const { return SDL_GetTicks64() < until_ ? text_ : std::string(); }

}  // namespace qx
