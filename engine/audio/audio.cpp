/*
 * Plays named sounds from a manifest on a fixed set of mixer channels, and keeps track of them by
 * the clock when no device is open. A play looks up the name, loads the clip once into clips_,
 * picks a channel and returns an id of channel and serial. Device and clips can also be prepared
 * on a worker thread, whose result is merged into clips_ by the thread that calls Update, Init or
 * Shutdown. The flags tried_, open_ and later_ tell whether opening was attempted, whether it
 * worked, and whether plays should wait for the worker.
 */
#include "engine/audio/audio.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/mixer_library.h"
#include "engine/core/asset_arrivals.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/core/run_records.h"
#include "engine/scene/engine.h"

namespace qx {
namespace {
// Only where the device is open (or a clip was loaded): the library is there.
const MixerLibrary& Mix() { return *Mixer(); }
}  // namespace

// Sets both pointers again on each call, so they follow the context's current engine and assets.
Audio& Audio::In(Context& context) {
  Audio& audio = context.Part<Audio>();
  audio.engine_ = context.engine();
  audio.assets_ = &context.assets();
  return audio;
}

// Returns an empty string on success, otherwise the warning to log. A failed open leaves the audio
// subsystem closed again.
std::string Audio::OpenDevice(const Options& options) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    return std::string("audio: no sound device (") + SDL_GetError() + "); the game runs silent";
  std::string why;
  const MixerLibrary* mix = Mixer(&why);
  if (!mix || mix->OpenAudio(options.frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::string warning =
        "audio: cannot open the mixer (" + (mix ? std::string(SDL_GetError()) : why) + "); the game runs silent";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return warning;
  }
  mix->AllocateChannels(kChannels);
  return {};
}

// Runs on the worker thread without an Audio object: async holds copies of the arguments, and
// everything found goes back in the Prepared.
Audio::Prepared Audio::Prepare(const Options& options, const std::string& soundsFolder,
                               std::optional<SoundManifest> manifest, bool deviceOpen,
                               std::shared_ptr<const std::atomic<bool>> abandoned) {
  Prepared out;
  out.open = deviceOpen;
  if (*abandoned) return out;
  if (!deviceOpen) out.warning = OpenDevice(options);
  if (!out.warning.empty()) return out;
  out.open = true;
  int freq = 0, channels = 0;
  Uint16 format = 0;
  Mix().QuerySpec(&freq, &format, &channels);
  // Loaded chunks are in the device's format, so its spec gives the length: 44100 Hz, 2 channels
  // and 16 bits make 176400 bytes a second, and 88200 bytes last 0.5 s.
  double bytesPerSecond = double(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  std::string error;
  if (!manifest) manifest = SoundManifest::Load(soundsFolder + "/sounds.json", error);
  if (!manifest) return out;  // the main thread reads and reports it
  for (const auto& [name, info] : manifest->Entries()) {
    if (*abandoned) break;
    std::string path = soundsFolder + "/" + info.file;
    // Left out without a message; LoadClip reports the file when the sound is first wanted.
    if (!FileExists(path)) continue;
    if (Mix_Chunk* chunk = Mix().LoadWAV(path.c_str())) {
      Clip clip;
      clip.chunk = chunk;
      clip.seconds = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
      out.clips[name] = clip;
    }
  }
  return out;
}

void Audio::StartInBackground(const Options& options) {
  // One worker at a time, and none after a silent or failed attempt, which stands until Shutdown.
  if (background_.valid() || options.silent || (tried_ && !open_)) return;
  std::optional<SoundManifest> manifest;
  if (manifestLoaded_) manifest = manifest_;
  backgroundFolder_ = manifestLoaded_ ? soundsFolder_ : assets_->Path("sounds");
  // An open device only needs the clips not loaded yet; loading one twice costs nothing but time.
  abandoned_ = std::make_shared<std::atomic<bool>>(false);
  background_ = std::async(std::launch::async, &Audio::Prepare, options, backgroundFolder_, std::move(manifest), open_,
                           abandoned_);
}

void Audio::AbandonBackground() {
  // Only raises the flag. The worker looks at it before opening the device and between clips, so
  // it still finishes the step in hand.
  if (abandoned_) *abandoned_ = true;
}

void Audio::FinishBackground() {
  if (!background_.valid()) return;
  // Blocks until the worker is done and leaves the future invalid, so a result is merged only
  // once.
  Prepared done = background_.get();
  tried_ = true;
  open_ = done.open;
  if (!done.warning.empty()) Log::Warn(done.warning);
  EnsureManifest();
  for (auto& [name, clip] : done.clips) {
    // The manifest the game reads decides: a clip it does not name, or names for another file, goes.
    // A clip measured while the device was not open yet (no chunk) takes the worker's.
    const SoundInfo* info = manifest_.Find(name);
    auto known = clips_.find(name);
    // The folders differ if SetManifest ran while the worker was reading. A chunk either moves
    // into clips_ or is freed here, so it has one owner.
    bool wanted = info && soundsFolder_ == backgroundFolder_ &&
                  (known == clips_.end() || (!known->second.chunk && !known->second.failed));
    if (wanted)
      clips_[name] = clip;
    else
      Mix().FreeChunk(static_cast<Mix_Chunk*>(clip.chunk));
  }
  if (open_ && later_) StartWaitingVoices();
  later_ = false;
}

void Audio::StartWaitingVoices() {
  // What played before the device was open: loops start now, from the top; a one-shot that is
  // over by now is not heard.
  const uint64_t now = SDL_GetTicks64();
  for (int ch = 0; ch < kChannels; ++ch) {
    Voice& v = voices_[ch];
    // A 2 s one-shot played 0.5 s ago still starts, from its first sample.
    if (!v.active || (!v.loop && now >= v.endsAtMs)) continue;
    auto clip = clips_.find(v.name);
    if (clip == clips_.end() || !clip->second.chunk) {
      v.active = false;
      continue;
    }
    ApplyVolume(ch);
    // The mixer takes the number of repeats: -1 loops without end, 0 plays once.
    if (Mix().PlayChannel(ch, static_cast<Mix_Chunk*>(clip->second.chunk), v.loop ? -1 : 0) < 0) v.active = false;
  }
}

void Audio::OpenLater() {
  // From here until the worker's result is merged, Play and ClipSeconds do not open the device
  // themselves; voices are only noted down for StartWaitingVoices.
  if (!tried_ && !background_.valid()) later_ = true;
}

void Audio::Update() {
  // A wait of zero seconds only polls, so a frame is not held up by a worker still reading.
  if (background_.valid() && background_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    FinishBackground();
}

bool Audio::Init(const Options& options) {
  // Waits for a running worker and takes its device, so that it is not opened twice.
  FinishBackground();
  if (tried_) return open_;
  tried_ = true;
  if (options.silent) {
    Log::Info("audio: silent by request");
    return false;
  }
  if (std::string warning = OpenDevice(options); !warning.empty()) {
    Log::Warn(warning);
    return false;
  }
  open_ = true;
  return true;
}

void Audio::Shutdown() {
  // The worker's device and chunks must be taken over first, or they would not be released below.
  // Channels are then halted before their chunks are freed, and chunks are freed before the mixer
  // closes.
  FinishBackground();
  if (open_) Mix().HaltChannel(-1);
  for (auto& [name, clip] : clips_)
    if (clip.chunk) Mix().FreeChunk(static_cast<Mix_Chunk*>(clip.chunk));
  clips_.clear();
  reported_.clear();
  for (auto& v : voices_) v = Voice{};
  if (open_) {
    Mix().CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // With tried_ cleared, a later Init may open the device again.
  open_ = tried_ = later_ = false;
}

// --- manifest ---

void Audio::EnsureManifest() {
  if (manifestLoaded_) return;
  // Set before reading, so a broken manifest is reported once and not read again at each play.
  manifestLoaded_ = true;
  soundsFolder_ = assets_->Path("sounds");
  std::string error;
  manifestMissing_ = false;
  auto m = SoundManifest::Load(soundsFolder_ + "/sounds.json", error);
  if (!m) {
    // Tells a missing file from an unreadable one: when it is missing, Play does not report each
    // name as unknown.
    manifestMissing_ = !FileExists(soundsFolder_ + "/sounds.json");
    Log::Error("audio: " + error + (manifestMissing_ ? "; the game plays silent" : ""));
    manifest_ = {};
    return;
  }
  manifest_ = std::move(*m);
}

const SoundManifest& Audio::Manifest() {
  EnsureManifest();
  return manifest_;
}

void Audio::SetManifest(SoundManifest manifest, std::string soundsFolder) {
  // Voices must stop before the chunks they play from are freed.
  StopAll();
  for (auto& [name, clip] : clips_)
    if (clip.chunk) Mix().FreeChunk(static_cast<Mix_Chunk*>(clip.chunk));
  clips_.clear();
  reported_.clear();
  manifest_ = std::move(manifest);
  soundsFolder_ = std::move(soundsFolder);
  manifestLoaded_ = true;
}

void Audio::ReloadManifest() {
  SetManifest({}, "");
  // SetManifest marked the empty manifest as loaded; clearing that makes the next lookup read the
  // file from the assets folder.
  manifestLoaded_ = false;
}

// --- clips ---

Audio::Clip* Audio::LoadClip(const std::string& name, const SoundInfo& info) {
  Update();  // clips a worker finished reading are taken as soon as they are there
  // The entry is made before loading and stays when loading fails, so later plays return at once
  // and the error is logged once.
  auto [it, fresh] = clips_.try_emplace(name);
  Clip& clip = it->second;
  if (!fresh) return clip.failed ? nullptr : &clip;
  std::string path = soundsFolder_ + "/" + info.file;
  std::string error;
  if (!FileExists(path) && assets_->arrivals().Coming("sounds/" + info.file)) {
    clips_.erase(it);  // tried again once it is there
    return nullptr;
  }
  if (!FileExists(path)) {
    error = "no such file";
  } else if (open_) {
    Mix_Chunk* chunk = Mix().LoadWAV(path.c_str());
    if (chunk) {
      int freq = 0, channels = 0;
      Uint16 format = 0;
      Mix().QuerySpec(&freq, &format, &channels);
      double bytesPerSecond = double(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
      clip.chunk = chunk;
      clip.seconds = bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
    } else {
      error = SDL_GetError();
    }
  } else {
    // No device: read the file anyway, so a missing clip is reported and one-shots last as long as heard.
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
      // The buffer is still in the file's own format, so its length is measured by the file's
      // spec, not the device's.
      double bytesPerSecond = double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
      clip.seconds = bytesPerSecond > 0 ? len / bytesPerSecond : 0;
      SDL_FreeWAV(buf);
    } else {
      error = SDL_GetError();
    }
  }
  if (!error.empty()) {
    clip.failed = true;
    Log::Error("audio: sound \"" + name + "\": cannot load " + path + " (" + error + ")");
    return nullptr;
  }
  return &clip;
}

double Audio::ClipSeconds(const std::string& name) {
  const SoundInfo* info = Manifest().Find(name);
  if (!info) return 0;
  // The device is opened before loading, because a clip cached without it has a length but no
  // chunk to play.
  if (!tried_ && !later_) Init();
  Clip* clip = LoadClip(name, *info);
  return clip ? clip->seconds : 0;
}

bool Audio::ClipComing(const std::string& name) {
  const SoundInfo* info = Manifest().Find(name);
  return info && assets_->arrivals().Coming("sounds/" + info->file);
}

// --- voices ---

bool Audio::ChannelBusy(int ch) const {
  const Voice& v = voices_[ch];
  // active stays set after a one-shot runs out, so the mixer, or the clock without a device, has
  // the last word.
  if (!v.active) return false;
  if (open_) return Mix().Playing(ch) != 0;
  return v.loop || SDL_GetTicks64() < v.endsAtMs;
}

// Takes the first free channel; if all are busy, the oldest one-shot, and a loop only when there
// are nothing but loops. With a loop of serial 5 and one-shots 6 and 9, number 6 is cut.
int Audio::PickChannel() const {
  int oldestShot = -1, oldest = 0;
  for (int ch = 0; ch < kChannels; ++ch) {
    if (!ChannelBusy(ch)) return ch;
    if (!voices_[ch].loop && (oldestShot < 0 || voices_[ch].serial < voices_[oldestShot].serial)) oldestShot = ch;
    if (voices_[ch].serial < voices_[oldest].serial) oldest = ch;
  }
  return oldestShot >= 0 ? oldestShot : oldest;
}

float Audio::Gain(const Voice& v) const {
  if (v.mute) return 0;
  return std::clamp(v.clipVolume * v.volume * mixer_.GroupGain(v.group), 0.0f, 1.0f);
}

void Audio::ApplyVolume(int ch) {
  // A clip at 0.8 and a voice at 0.5 in a group at 1 give a gain of 0.4, which is 51 of the
  // mixer's 128 steps.
  if (open_) Mix().Volume(ch, int(std::lround(Gain(voices_[ch]) * MIX_MAX_VOLUME)));
}

VoiceId Audio::Play(const std::string& name, const PlayParams& params) {
  if (!tried_ && !later_) Init();
  const SoundInfo* info = Manifest().Find(name);
  if (!info) {
    // insert tells whether the name is new, so a sound asked for every frame is reported once.
    if (!manifestMissing_ && reported_.insert(name).second)
      Log::Error("audio: unknown sound \"" + name + "\" (not in sounds.json)");
    return {};
  }
  std::string group = params.group.empty() ? info->group : params.group;
  if (!mixer_.HasGroup(group)) {
    if (unknownGroups_.insert(group).second)
      Log::Error("audio: sound \"" + name + "\": unknown mixer group \"" + group + "\", playing in \"sound\"");
    group = "sound";
  }
  PlayRecord rec;
  rec.name = name;
  rec.group = group;
  if (auto* e = engine_) {
    rec.frame = e->time.frameCount;
    rec.time = e->time.unscaledTime;
  }
  // Recorded before the clip is loaded: a known sound counts as played even if its file fails.
  if (KeepRunRecords()) {
    if (played_.size() >= kMaxPlayRecords) {
      // Dropping half at once keeps the costly shift of the vector rare; dropped_ keeps earlier
      // positions meaningful for PlayedSince.
      const size_t drop = kMaxPlayRecords / 2;
      played_.erase(played_.begin(), played_.begin() + long(drop));
      dropped_ += drop;
    }
    played_.push_back(rec);
  }

  Clip* clip = LoadClip(name, *info);
  if (!clip) return {};
  int ch = PickChannel();
  if (open_ && Mix().Playing(ch)) Mix().HaltChannel(ch);
  Voice& v = voices_[ch];
  v = Voice{};
  // The new serial makes ids of the channel's former sound stale.
  v.serial = nextSerial_++;
  v.name = name;
  v.group = group;
  v.clipVolume = info->volume;
  v.volume = params.volume;
  v.mute = params.mute;
  v.loop = params.loop;
  v.active = true;
  // A clip of 1.5 s ends 1500 ms from now. This is the only end a one-shot has without a device.
  v.endsAtMs = SDL_GetTicks64() + uint64_t(clip->seconds * 1000);
  if (open_) {
    ApplyVolume(ch);  // before the first sample is mixed
    if (Mix().PlayChannel(ch, static_cast<Mix_Chunk*>(clip->chunk), params.loop ? -1 : 0) < 0) {
      Log::Error("audio: sound \"" + name + "\": cannot play (" + SDL_GetError() + ")");
      v.active = false;
      return {};
    }
  }
  return {ch, v.serial};
}

static bool Owns(const VoiceId& id, uint64_t serial, bool active) {
  // Channels are reused, so the channel number alone is not enough: without the serial, a late
  // Stop would cut off whatever sound came after.
  return id.valid() && active && serial == id.serial;
}

void Audio::Stop(VoiceId id) {
  if (!id.valid() || id.channel >= kChannels) return;
  Voice& v = voices_[id.channel];
  if (!Owns(id, v.serial, v.active)) return;
  if (open_) Mix().HaltChannel(id.channel);
  v.active = false;
}

void Audio::StopAll() {
  if (open_) Mix().HaltChannel(-1);
  for (auto& v : voices_) v.active = false;
}

bool Audio::IsPlaying(VoiceId id) const {
  if (!id.valid() || id.channel >= kChannels) return false;
  const Voice& v = voices_[id.channel];
  return Owns(id, v.serial, v.active) && ChannelBusy(id.channel);
}

void Audio::SetVoiceLevel(VoiceId id, float volume, bool mute) {
  if (!IsPlaying(id)) return;
  Voice& v = voices_[id.channel];
  v.volume = volume;
  v.mute = mute;
  ApplyVolume(id.channel);
}

float Audio::VoiceGain(VoiceId id) const { return IsPlaying(id) ? Gain(voices_[id.channel]) : 0; }

int Audio::PlayingCount() const {
  int n = 0;
  for (int ch = 0; ch < kChannels; ++ch) n += ChannelBusy(ch);
  return n;
}

bool Audio::SetFloat(const std::string& param, float dB) {
  // The value read is not used; the call tells an unknown parameter from a bad level, so each gets
  // its own message.
  float old = 0;
  if (!mixer_.GetFloat(param, old)) {
    Log::Error("audio: unknown mixer parameter \"" + param + "\"");
    return false;
  }
  if (!mixer_.SetFloat(param, dB)) {
    Log::Error("audio: mixer parameter \"" + param + "\" needs a level in dB, got " + std::to_string(dB));
    return false;
  }
  // The mixer holds the volume last set for a channel, so voices already sounding need the new
  // group gain pushed to them.
  for (int ch = 0; ch < kChannels; ++ch)
    if (voices_[ch].active) ApplyVolume(ch);
  return true;
}

// --- record ---

std::vector<PlayRecord> Audio::PlayedSince(size_t from) const {
  // Positions count from the last TakePlayed: with 100 records dropped, 130 is index 30, while 40
  // is gone and gives all that is kept.
  const size_t at = from > dropped_ ? from - dropped_ : 0;
  if (at >= played_.size()) return {};
  return {played_.begin() + long(at), played_.end()};
}

std::vector<PlayRecord> Audio::TakePlayed() {
  std::vector<PlayRecord> out;
  out.swap(played_);
  // Counting starts again at 0, so positions noted before this call no longer fit.
  dropped_ = 0;
  return out;
}

bool Audio::WasPlayed(const std::string& name) const {
  // Sees only records still kept: none while run records are off, nor those dropped or taken.
  return std::any_of(played_.begin(), played_.end(), [&](const PlayRecord& r) { return r.name == name; });
}

}  // namespace qx
