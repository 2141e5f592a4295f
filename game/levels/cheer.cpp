/*
 * Plays the payoff of a solved level. AllInScene cues each Cheer under the scene root, and Cue
 * sets up two independent delayed calls, one for the animator state and one for the sound.
 */
#include "game/levels/cheer.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/engine.h"
#include "engine/tween/animator.h"
#include "engine/tween/tween_manager.h"
#include "game/core/audio_manager.h"

namespace qx {

namespace {

// The object's own AudioSource comes first, then the audio manager's; with neither, the sound is
// dropped.
void PlayFrom(Object& o, const SoundRef& sound) {
  AudioSource* src = o.GetComponent<AudioSource>();
  if (!src)
    if (Engine* e = o.engine())
      if (auto* am = AudioManager::instance(e->context()).Get()) src = am->audioSource.Get();
  if (src) src->PlayOneShot(sound);
}

}  // namespace

void Cheer::AllInScene(Engine& engine) {
  for (auto* c : engine.SceneRoot().GetComponentsInChildren<Cheer>(true)) c->Cue();
}

void Cheer::Cue() {
  if (cued_) return;
  cued_ = true;
  // The calls run later, when this component may be gone, so they hold a weak handle and check it
  // first.
  Weak<Cheer> self(this);
  if (!state.empty())
    Tweens(*this).DelayedCall(
        delay,
        [self] {
          if (!self) return;
          if (auto* a = self->object().GetComponent<Animator>()) a->Play(self->state);
        },
        object().Token());
  // Timed from the cue, not from the state's start: with delay 1 and soundDelay 0.3 the sound
  // comes first.
  if (!sound.empty())
    Tweens(*this).DelayedCall(
        soundDelay,
        [self] {
          if (self) PlayFrom(self->object(), self->sound);
        },
        object().Token());
}

void Cheer::Bind(Binder& b) {
  b.Field("state", &Cheer::state)
      .Field("sound", &Cheer::sound)
      .Field("delay", &Cheer::delay)
      .Field("soundDelay", &Cheer::soundDelay);
}

QX_COMPONENT(Cheer);

}  // namespace qx
