/*
 * Fills one table of SDL_mixer function pointers, from the linked functions when QX_MIXER_LINKED
 * is defined and otherwise from a shared library loaded at run time. Mixer runs Open once per
 * process and gives every caller the same table, or null with the stored error. A failure is kept
 * as well, so later calls do not try again.
 */
#include "engine/audio/mixer_library.h"

#include <SDL.h>

#include <mutex>

namespace qx {
namespace {

struct Loaded {
  MixerLibrary table;
  bool ok = false;
  std::string error;
};

#ifdef QX_MIXER_LINKED
Loaded Open() {
  Loaded out;
  // Filled by position, so the order here must match the fields of MixerLibrary.
  out.table = {::Mix_OpenAudio, ::Mix_CloseAudio,  ::Mix_QuerySpec,   ::Mix_AllocateChannels, ::Mix_LoadWAV,
               ::Mix_FreeChunk, ::Mix_PlayChannel, ::Mix_HaltChannel, ::Mix_Playing,          ::Mix_Volume};
  out.ok = true;
  return out;
}
#else
template <class Fn>
bool Bind(void* library, const char* name, Fn& fn, std::string& error) {
  fn = reinterpret_cast<Fn>(SDL_LoadFunction(library, name));
  // Keeps the first missing name; later ones do not overwrite it.
  if (!fn && error.empty()) error = std::string("SDL_mixer has no ") + name;
  return fn != nullptr;
}

Loaded Open() {
  Loaded out;
  void* library = nullptr;
  for (const char* name :
       {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll", "libSDL2_mixer.so"}) {
    if ((library = SDL_LoadObject(name))) break;
  }
  if (!library) {
    out.error = std::string("cannot open SDL_mixer: ") + SDL_GetError();
    return out;
  }
  // The library stays loaded for the rest of the run: the sound device lives as long.
  MixerLibrary& t = out.table;
  std::string& e = out.error;
  // A single & does not short-circuit, so every function is looked up even after one has failed.
  out.ok = Bind(library, "Mix_OpenAudio", t.OpenAudio, e) & Bind(library, "Mix_CloseAudio", t.CloseAudio, e) &
           Bind(library, "Mix_QuerySpec", t.QuerySpec, e) &
           Bind(library, "Mix_AllocateChannels", t.AllocateChannels, e) & Bind(library, "Mix_LoadWAV", t.LoadWAV, e) &
           Bind(library, "Mix_FreeChunk", t.FreeChunk, e) & Bind(library, "Mix_PlayChannel", t.PlayChannel, e) &
           Bind(library, "Mix_HaltChannel", t.HaltChannel, e) & Bind(library, "Mix_Playing", t.Playing, e) &
           Bind(library, "Mix_Volume", t.Volume, e);
  return out;
}
#endif

}  // namespace

const MixerLibrary* Mixer(std::string* error) {
  // Process-wide: the library is opened into the process once, whichever game plays.
  static std::once_flag once;
  static Loaded loaded;
  // Threads arriving during the first call wait here, so none sees a half-filled table.
  std::call_once(once, [] { loaded = Open(); });
  if (!loaded.ok && error) *error = loaded.error;
  return loaded.ok ? &loaded.table : nullptr;
}

}  // namespace qx
