#pragma once
// The game's audio: one SDL_mixer device for the whole run, clips loaded by name from the sound
// manifest, a mixer with "music" and "sound" groups, and a record of every sound played.
// Without a sound device the game runs silent: every call still works and is recorded.
#include <atomic>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_manifest.h"
#include "engine/core/context.h"

namespace qx {

/// One playing (or finished) sound. Reads as not playing once its channel went to another sound.
class Assets;
class Context;
class Engine;

struct VoiceId {
  int channel = -1;
  uint64_t serial = 0;
  bool valid() const { return channel >= 0; }
};

/// A sound that was asked to play: frame and unscaled time of the engine at that moment.
struct PlayRecord {
  long frame = -1;
  double time = 0;
  std::string name;
  std::string group;
};

struct PlayParams {
  std::string group;  ///< "" plays in the clip's manifest group
  float volume = 1;   ///< 0..1, times the clip's own level
  bool loop = false;
  bool mute = false;
};

class Audio {
 public:
  static constexpr int kChannels = 32;

  struct Options {
    bool silent = false;  ///< never open a device (tests, tools)
    /// The clips' own rate (22050 Hz, made so by tools/gen-sounds.sh): clips load without
    /// resampling, and SDL converts the mix to the hardware's rate as it plays.
    int frequency = 22050;
  };

  /// The running game's audio service.
  static Audio& In(Context& context);
  Audio() = default;
  ~Audio() { Shutdown(); }
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// Opens the device once (later calls return the first result). False means silent mode,
  /// which is logged once as a warning. Play calls Init on first use.
  bool Init(const Options& options);
  bool Init() { return Init(Options{}); }
  /// Opens the device and reads the manifest's clips on a worker thread, so that start-up need
  /// not wait for them; the first call that needs the device (Init, Play, ...) waits for the
  /// worker and takes its clips. A clip the worker could not read is loaded (and its error
  /// logged) when first played, as without it. With the device already open, the worker reads
  /// the clips only, and a clip played meanwhile is loaded as without it.
  void StartInBackground(const Options& options);
  void StartInBackground() { StartInBackground(Options{}); }
  /// Until StartInBackground, play without opening the device: sounds are kept (and recorded) as
  /// if playing, silent; when the worker has opened it, the loops among them start from the top.
  /// For a window's start, where the device and the codec libraries would slow the first frame.
  void OpenLater();
  /// Takes what the background worker finished, if it did (cheap otherwise). Call once a frame.
  void Update();
  /// The run is ending: a background worker that has not begun to open the device leaves it
  /// closed and reads no more clips (closing an opened device waits for its buffers to drain).
  void AbandonBackground();
  /// Stops every sound, frees the clips and closes the device; the next Init opens it anew.
  /// Mixer levels and the play record are kept.
  void Shutdown();
  bool DeviceOpen() const { return open_; }
  /// The background worker is still opening the device or reading clips (Update takes them).
  bool Preparing() const { return background_.valid(); }
  bool Silent() const { return tried_ && !open_; }

  // --- manifest ---
  /// The manifest in use, read from the asset folder on first use (an unreadable one logs once).
  const SoundManifest& Manifest();
  /// Replaces the manifest (tests) and forgets the loaded clips.
  void SetManifest(SoundManifest manifest, std::string soundsFolder);
  /// Rereads the manifest from the asset folder on next use.
  void ReloadManifest();
  bool HasSound(const std::string& name) { return Manifest().Find(name) != nullptr; }

  // --- mixer ---
  AudioMixer& mixer() { return mixer_; }
  /// Sets a mixer parameter in dB; playing sounds of its groups change at once.
  bool SetFloat(const std::string& param, float dB);
  bool GetFloat(const std::string& param, float& out) const { return mixer_.GetFloat(param, out); }

  // --- playing ---
  /// Plays a clip by name on a free channel (the oldest one-shot gives way when all are busy).
  /// Unknown names and missing files log one error each and play nothing; a known sound is
  /// recorded even when it cannot be heard.
  VoiceId Play(const std::string& name, const PlayParams& params = {});
  void Stop(VoiceId voice);
  void StopAll();
  bool IsPlaying(VoiceId voice) const;
  /// Changes the level of a playing voice.
  void SetVoiceLevel(VoiceId voice, float volume, bool mute);
  /// Effective linear gain of a playing voice, 0..1 (clip level × volume × group); 0 when not playing.
  float VoiceGain(VoiceId voice) const;
  /// Voices playing now.
  int PlayingCount() const;
  /// Length of a clip in seconds, 0 when it cannot be loaded.
  double ClipSeconds(const std::string& name);
  /// The sound's file is still on its way (AssetArrivals): playing it now is silent, not an error.
  bool ClipComing(const std::string& name);

  // --- what was played ---
  // Kept only while KeepRunRecords() (tests, QA runs), and then only the latest kMaxPlayRecords:
  // a long run would otherwise hold every sound it ever played.
  static constexpr size_t kMaxPlayRecords = 4096;
  const std::vector<PlayRecord>& Played() const { return played_; }
  /// Every record made since the last clear, the dropped oldest among them.
  size_t PlayedTotal() const { return dropped_ + played_.size(); }
  /// Records from number `from` on, counted as PlayedTotal counts (a caller keeps the total it saw
  /// last); as many as are still kept.
  std::vector<PlayRecord> PlayedSince(size_t from) const;
  /// Returns the records and clears them (the QA runner's "expect sound").
  std::vector<PlayRecord> TakePlayed();
  bool WasPlayed(const std::string& name) const;
  void ClearPlayed() { played_.clear(), dropped_ = 0; }

 private:
  struct Clip {
    void* chunk = nullptr;  // Mix_Chunk*, kept opaque so callers need no SDL_mixer headers
    double seconds = 0;
    bool failed = false;
  };
  struct Voice {
    uint64_t serial = 0;
    std::string name, group;
    float clipVolume = 1, volume = 1;
    bool mute = false, loop = false, active = false;
    uint64_t endsAtMs = 0;  // silent mode: when a one-shot is over
  };
  Clip* LoadClip(const std::string& name, const SoundInfo& info);
  int PickChannel() const;
  bool ChannelBusy(int ch) const;
  float Gain(const Voice& v) const;
  void ApplyVolume(int ch);
  void EnsureManifest();

  struct Prepared {
    bool open = false;
    std::string warning;
    std::map<std::string, Clip> clips;
  };
  // `manifest`: the one in use, or empty to read the asset folder's.
  static Prepared Prepare(const Options& options, const std::string& soundsFolder,
                          std::optional<SoundManifest> manifest, bool deviceOpen,
                          std::shared_ptr<const std::atomic<bool>> abandoned);
  // Opens the sound device and the mixer's channels; the warning to log when it cannot (empty on success).
  static std::string OpenDevice(const Options& options);
  std::string backgroundFolder_;
  // Waits for the worker of StartInBackground, if one runs, and takes what it did.
  void FinishBackground();
  void StartWaitingVoices();
  std::future<Prepared> background_;
  std::shared_ptr<std::atomic<bool>> abandoned_;  // the worker's: the run ends
  bool tried_ = false, open_ = false;
  bool later_ = false;  // OpenLater: playing silent until the background opens the device
  bool manifestLoaded_ = false;
  bool manifestMissing_ = false;  // no sounds.json: the game plays silent, logged once
  SoundManifest manifest_;
  std::string soundsFolder_;
  std::map<std::string, Clip> clips_;
  std::set<std::string> reported_;  // names already logged as unknown or missing
  std::set<std::string> unknownGroups_;
  Engine* engine_ = nullptr;  // whose clock stamps the play record
  Assets* assets_ = nullptr;  // the game's asset folder: its sounds and the ones still coming
  AudioMixer mixer_;
  Voice voices_[kChannels];
  uint64_t nextSerial_ = 1;
  std::vector<PlayRecord> played_;
  size_t dropped_ = 0;
};

}  // namespace qx
