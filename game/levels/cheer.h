#pragma once
// A payoff a scene plays the moment its level's right answer shows: an animator state on this
// object and a sound, each after its own delay. The level's code needs no part in it.
#include <string>

#include "engine/scene/registry.h"

namespace qx {

class Cheer : public Component {
 public:
  std::string state;        ///< animator state of this object; "" plays none
  SoundRef sound;           ///< one-shot sound; none plays none
  float delay = 0;          ///< seconds after the right answer before the state starts
  float soundDelay = 0.3f;  ///< seconds before the sound, so it follows the right-answer chime

  /// Cues every cheer of the active scene, inactive objects included; each plays once.
  static void AllInScene(Engine& engine);
  /// Plays this cheer once; later cues do nothing.
  void Cue();
  bool Cued() const { return cued_; }

  static void Bind(Binder& b);

 private:
  bool cued_ = false;
};

}  // namespace qx
