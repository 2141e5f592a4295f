#pragma once
// SDL_mixer, opened when the sound starts rather than with the program: it brings in a dozen codec
// libraries (MIDI, MOD, MP3, Opus, FLAC, ...) that the game's WAV clips never use, and loading them
// at launch delays the first frame. Where the library is linked in (the browser build), the table
// points at it directly.
#include <SDL_mixer.h>

#include <string>

namespace qx {

struct MixerLibrary {
  decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
  decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&::Mix_Playing) Playing = nullptr;
  decltype(&::Mix_Volume) Volume = nullptr;
};

/// The mixer's functions, opened on the first call (from any thread); null when the library or
/// one of its functions is missing, with what went wrong in `error`.
const MixerLibrary* Mixer(std::string* error = nullptr);

}  // namespace qx
