/*
 * Plays the game's sounds and music and applies the player's on/off choices to their volumes.
 * OnCreate lets one instance per context live, builds the table PlaySound looks in and starts the
 * music; OnStart then applies the stored choices. The choices live in PrefStore, not in the
 * component: a setter writes there first, and SetSoundSettings reads both back.
 */
#include "game/core/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/prefs.h"
#include "engine/scene/engine.h"
#include "game/core/pref_keys.h"

namespace qx {

bool AudioManager::SoundOn(Context& context) {
  // Exactly 1 means on; any other stored number reads as off.
  return PrefStore::In(context).GetInt(keys::soundOn.name, keys::soundOn.defaultValue) == 1;
}
bool AudioManager::MusicOn(Context& context) {
  return PrefStore::In(context).GetInt(keys::musicOn.name, keys::musicOn.defaultValue) == 1;
}

void AudioManager::SetSoundOnValue(Context& context, bool on) {
  PrefStore::In(context).SetInt(keys::soundOn.name, on ? 1 : 0);
  SetSoundSettings(context);
}
void AudioManager::SetMusicOnValue(Context& context, bool on) {
  PrefStore::In(context).SetInt(keys::musicOn.name, on ? 1 : 0);
  SetSoundSettings(context);
}
void AudioManager::SetSoundOn(bool on) {
  // Skips the write and the volume update when the choice stays the same.
  if (SoundOn(context()) != on) SetSoundOnValue(context(), on);
}
void AudioManager::SetMusicOn(bool on) {
  if (MusicOn(context()) != on) SetMusicOnValue(context(), on);
}

void AudioManager::SetSoundSettings(Context& context) {
  // Switching off only turns the volume down. The music source is not stopped here, so switching
  // on again does not restart the track.
  Audio::In(context).SetFloat("musicvol", MusicOn(context) ? 0.f : -80.f);
  Audio::In(context).SetFloat("soundvol", SoundOn(context) ? 0.f : -80.f);
}

void AudioManager::PlaySound(SoundType sound) {
  auto it = sounds.find(sound);
  // A sound without a clip assigned is in the table with an empty value; asking for it plays
  // nothing.
  if (it == sounds.end() || it->second.empty()) return;
  if (auto* src = audioSource.Get()) src->PlayOneShot(it->second, 1);
}

void AudioManager::OnCreate() {
  // A second manager, such as one from a scene loaded again, removes itself. It returns before
  // isInstance_ is set, so its OnStart and OnDestroy do nothing and the first one's music plays
  // on.
  if (auto* live = instance(context()).Get(); live && live != this) {
    engine()->Destroy(gameObject());
    return;
  }
  instance(context()) = Weak<AudioManager>(this);
  isInstance_ = true;
  engine()->DontDestroyOnLoad(object());
  // The table copies the bound fields at this point, so they must be filled before OnCreate, and
  // changing a field later does not change what PlaySound plays.
  sounds = {{SoundType::babyCry, babyCryingSounr},
            {SoundType::babyLaugh, babyLaughSound},
            {SoundType::buttonClick, buttonClickSound},
            {SoundType::dailyGift, dailyGiftSound},
            {SoundType::getCouns, getCoinsSound},
            {SoundType::konfeti, konfetiSound},
            {SoundType::swish, swishSound},
            {SoundType::tick, tickSound},
            {SoundType::wrongAnswer, wrongAnswerSound},
            {SoundType::correctAnswer, correctAnswerSound}};
  // Sounds and music get a source each, so each can go to its own group and be turned down without
  // the other.
  auto* sfx = object().AddComponent<AudioSource>();
  sfx->playOnAwake = false;
  sfx->group = soundGroup;
  audioSource = Weak<AudioSource>(sfx);
  auto* mus = object().AddComponent<AudioSource>();
  mus->playOnAwake = false;
  mus->SetClip(music);
  mus->loop = true;
  mus->group = musicGroup;
  mus->Play();
  musicSource = Weak<AudioSource>(mus);
}

void AudioManager::OnStart() {
  if (isInstance_) SetSoundSettings(context());
}

void AudioManager::OnDestroy() {
  // The slot is cleared only by the instance it points to, so a discarded duplicate cannot
  // unregister the live one.
  if (isInstance_ && instance(context()).Get() == this) instance(context()) = {};
}

// Each quoted name is the key its field is bound under and matches the member's spelling,
// babyCryingSounr included. Data that uses these keys has to change along with them.
void AudioManager::Bind(Binder& b) {
  b.Field("musicGroup", &AudioManager::musicGroup)
      .Field("soundGroup", &AudioManager::soundGroup)
      .Field("music", &AudioManager::music)
      .Field("babyCryingSounr", &AudioManager::babyCryingSounr)
      .Field("babyLaughSound", &AudioManager::babyLaughSound)
      .Field("buttonClickSound", &AudioManager::buttonClickSound)
      .Field("dailyGiftSound", &AudioManager::dailyGiftSound)
      .Field("getCoinsSound", &AudioManager::getCoinsSound)
      .Field("konfetiSound", &AudioManager::konfetiSound)
      .Field("swishSound", &AudioManager::swishSound)
      .Field("tickSound", &AudioManager::tickSound)
      .Field("wrongAnswerSound", &AudioManager::wrongAnswerSound)
      .Field("correctAnswerSound", &AudioManager::correctAnswerSound);
}

QX_COMPONENT(AudioManager);

}  // namespace qx
