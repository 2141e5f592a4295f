#pragma once
// The interface sounds and the looping music, with the player's sound and music switches kept in
// the preference store and applied to the mixer parameters "soundvol" and "musicvol".
#include <map>

#include "engine/scene/registry.h"

namespace qx {

class AudioSource;

enum class SoundType {
  babyCry,
  babyLaugh,
  buttonClick,
  dailyGift,
  getCouns,
  konfeti,
  swish,
  tick,
  wrongAnswer,
  correctAnswer
};

class AudioManager : public Component {
 public:
  static inline Weak<AudioManager> instance;

  Weak<AudioSource> audioSource, musicSource;
  std::string musicGroup = "music", soundGroup = "sound";
  SoundRef music;
  SoundRef babyCryingSounr, babyLaughSound, buttonClickSound, dailyGiftSound, getCoinsSound, konfetiSound, swishSound,
      tickSound, wrongAnswerSound, correctAnswerSound;
  std::map<SoundType, SoundRef> sounds;

  static bool SoundOn();
  static void SetSoundOnValue(bool on);
  static bool MusicOn();
  static void SetMusicOnValue(bool on);
  void SetSoundOn(bool on);
  void SetMusicOn(bool on);
  void PlaySound(SoundType sound);
  /// Applies the stored switches to the mixer.
  static void SetSoundSettings();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  static void Bind(Binder& b);

 private:
  bool isInstance_ = false;
};

}  // namespace qx

QX_ENUM_NAMES(qx::SoundType, "babyCry", "babyLaugh", "buttonClick", "dailyGift", "getCouns", "konfeti", "swish", "tick",
              "wrongAnswer", "correctAnswer");
