#pragma once
// The interface sounds and the looping music, with the player's sound and music switches kept in
// the preference store and applied to the mixer parameters "soundvol" and "musicvol".
#include <map>

#include "engine/scene/registry.h"
#include "engine/scene/sole_instance.h"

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
  /// The game's live one.
  static Weak<AudioManager>& instance(Context& context) { return SoleInstance<AudioManager>(context); }

  Weak<AudioSource> audioSource, musicSource;
  std::string musicGroup = "music", soundGroup = "sound";
  SoundRef music;
  SoundRef babyCryingSounr, babyLaughSound, buttonClickSound, dailyGiftSound, getCoinsSound, konfetiSound, swishSound,
      tickSound, wrongAnswerSound, correctAnswerSound;
  std::map<SoundType, SoundRef> sounds;

  // The switches of the game whose context is given, kept in its store.
  static bool SoundOn(Context& context);
  static void SetSoundOnValue(Context& context, bool on);
  static bool MusicOn(Context& context);
  static void SetMusicOnValue(Context& context, bool on);
  void SetSoundOn(bool on);
  void SetMusicOn(bool on);
  void PlaySound(SoundType sound);
  /// Applies the stored switches to the game's mixer.
  static void SetSoundSettings(Context& context);

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  static void Bind(Binder& b);

 private:
  bool isInstance_ = false;
};

/// The button click, through the game's live audio manager (a bare scene has none).
inline void PlayClick(const Component& from) {
  if (auto* am = AudioManager::instance(from.context()).Get()) am->PlaySound(SoundType::buttonClick);
}

}  // namespace qx

QX_ENUM_NAMES(qx::SoundType, "babyCry", "babyLaugh", "buttonClick", "dailyGift", "getCouns", "konfeti", "swish", "tick",
              "wrongAnswer", "correctAnswer");
