/*
 * Plays one main sound and a list of overlapping one-shots through the context's Audio service.
 * Play and PlayOneShot turn the component's fields into PlayParams and keep the voice ids they get
 * back, which the level and stop methods then use. OnUpdate polls for two things: volume or mute
 * differing from the applied copies, and a loop still waiting for its file.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

namespace qx {

QX_COMPONENT(AudioSource);

void AudioSource::Bind(Binder& b) {
  b.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("playOnAwake", &AudioSource::playOnAwake)
      .Field("volume", &AudioSource::volume)
      .Field("group", &AudioSource::group)
      .Field("mute", &AudioSource::mute)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop)
      .Method("PlayOneShot", &AudioSource::PlayOneShotRef);
}

PlayParams AudioSource::Params(bool looping, float scale) const {
  PlayParams p;
  p.group = group;
  // With volume 0.8 and a scale of 2 the product is 1.6, which goes out as 1.
  p.volume = std::clamp(volume * scale, 0.0f, 1.0f);
  p.loop = looping;
  p.mute = mute;
  return p;
}

void AudioSource::Play() {
  auto& audio = Audio::In(context());
  audio.Stop(main_);
  main_ = {};
  if (clip.empty()) return;
  main_ = audio.Play(clip.name, Params(loop, 1));
  mainLoops_ = loop;
  // An unknown name gives no voice either, so ClipComing decides whether waiting makes sense;
  // without it OnUpdate would call Play again every frame.
  loopWaitsForClip_ = loop && !main_.valid() && audio.ClipComing(clip.name);
  appliedVolume_ = volume;
  appliedMute_ = mute;
}

void AudioSource::PlayOneShot(const SoundRef& oneShot, float volumeScale) {
  if (oneShot.empty()) return;
  auto& audio = Audio::In(context());
  // Finished one-shots are dropped only here, which keeps the list from growing with every shot.
  std::erase_if(shots_, [&](auto& s) { return !audio.IsPlaying(s.first); });
  VoiceId id = audio.Play(oneShot.name, Params(false, volumeScale));
  if (id.valid()) shots_.emplace_back(id, volumeScale);
  appliedVolume_ = volume;
  appliedMute_ = mute;
}

void AudioSource::Stop() {
  auto& audio = Audio::In(context());
  loopWaitsForClip_ = false;
  audio.Stop(main_);
  main_ = {};
  for (auto& s : shots_) audio.Stop(s.first);
  shots_.clear();
}

bool AudioSource::isPlaying() const { return Audio::In(context()).IsPlaying(main_); }

void AudioSource::SetClip(const SoundRef& newClip) {
  Audio::In(context()).Stop(main_);
  loopWaitsForClip_ = false;
  main_ = {};
  clip = newClip;
}

void AudioSource::SetVolume(float v) {
  volume = v;
  ApplyLevels();
}

void AudioSource::SetMute(bool m) {
  mute = m;
  ApplyLevels();
}

void AudioSource::ApplyLevels() {
  auto& audio = Audio::In(context());
  audio.SetVoiceLevel(main_, std::clamp(volume, 0.0f, 1.0f), mute);
  for (auto& [id, scale] : shots_) audio.SetVoiceLevel(id, std::clamp(volume * scale, 0.0f, 1.0f), mute);
  appliedVolume_ = volume;
  appliedMute_ = mute;
}

void AudioSource::StopLooping() {
  loopWaitsForClip_ = false;
  // A main sound that does not loop keeps its id, so isPlaying stays true while it rings out and
  // OnEnable does not start it a second time.
  if (!mainLoops_) return;
  Audio::In(context()).Stop(main_);
  main_ = {};
}

void AudioSource::OnEnable() {
  if (playOnAwake && !clip.empty() && !isPlaying()) Play();
}

void AudioSource::OnDisable() { StopLooping(); }

void AudioSource::OnDestroy() { StopLooping(); }

void AudioSource::OnUpdate() {
  // Scripts may write volume or mute directly; the playing sounds follow within the frame.
  if (volume != appliedVolume_ || mute != appliedMute_) ApplyLevels();
  if (loopWaitsForClip_ && !Audio::In(context()).ClipComing(clip.name)) Play();
}

}  // namespace qx
