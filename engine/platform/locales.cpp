/*
 * Copies SDL's locale list into strings, using the language alone when there is no country.
 */
#include "engine/platform/locales.h"

#include <SDL.h>

namespace qx {

std::vector<std::string> SdlPreferredLocales() {
  std::vector<std::string> out;
  SDL_Locale* list = SDL_GetPreferredLocales();
  if (!list) return out;
  // An entry with a null language ends the list.
  for (SDL_Locale* l = list; l->language; ++l)
    out.push_back(std::string(l->language) + (l->country ? std::string("-") + l->country : std::string()));
  SDL_free(list);
  return out;
}

}  // namespace qx
