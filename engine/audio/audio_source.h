#pragma once
// A component that plays clips on its object (scene shorthand "audio").
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/component.h"
#include "engine/scene/registry.h"

namespace qx {

/// Plays its clip with Play (looping or not) and any number of overlapping one-shots.
/// Scene fields: clip, loop, playOnAwake, volume, group, mute. Disabling or destroying the
/// source stops its looping sound; one-shots and short clips ring out. A loop whose file is still
/// on its way starts once the file is there (one-shots meanwhile are silent).
class AudioSource : public Component {
 public:
  SoundRef clip;
  bool loop = false;
  /// Plays the clip when the source is created or enabled again.
  bool playOnAwake = true;
  float volume = 1;  ///< 0..1
  /// Mixer group: "sound", "music", or another group of the mixer; "" uses the clip's own group.
  std::string group;
  bool mute = false;

  static void Bind(Binder& b);

  /// Plays the clip from the start (a sound already started by Play stops first).
  void Play();
  /// Plays a clip once over whatever this source plays; `volumeScale` multiplies `volume`.
  void PlayOneShot(const SoundRef& oneShot, float volumeScale = 1);
  void PlayOneShot(const std::string& name, float volumeScale = 1) { PlayOneShot(SoundRef{name}, volumeScale); }
  /// Stops the clip and the one-shots of this source.
  void Stop();
  /// Whether the clip started by Play is still sounding.
  bool isPlaying() const;
  /// Swaps the clip; a sound started by Play stops (call Play for the new clip).
  void SetClip(const SoundRef& newClip);
  void SetClip(const std::string& name) { SetClip(SoundRef{name}); }
  /// The voice started by Play (for levels and tests).
  VoiceId voice() const { return main_; }
  void SetVolume(float v);
  void SetMute(bool m);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnUpdate() override;
  // Levels written by code are applied on the next frame; nothing else changes by itself.
  double NextDue() const override {
    return volume != appliedVolume_ || mute != appliedMute_ || loopWaitsForClip_ ? 0 : kNeverDue;
  }

 private:
  void PlayOneShotRef(SoundRef oneShot) { PlayOneShot(oneShot); }
  void StopLooping();
  void ApplyLevels();
  PlayParams Params(bool looping, float scale) const;

  VoiceId main_;
  bool mainLoops_ = false;
  bool loopWaitsForClip_ = false;                 // a loop asked for before its file arrived starts when it does
  std::vector<std::pair<VoiceId, float>> shots_;  // one-shots and their volume scale
  float appliedVolume_ = 1;
  bool appliedMute_ = false;
};

}  // namespace qx
