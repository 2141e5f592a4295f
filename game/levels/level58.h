#pragma once
#include "engine/audio/audio_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"

namespace qx {

/// The car and the counter that stops it at 0.
class Level58 : public Component {
 public:
  Weak<Button> araba;
  Weak<Button> sayac;
  SpriteRef sayac3, sayac2, sayac1, sayac0;
  Weak<Object> catlak1, catlak2, broken;
  SoundRef catlamaAudio1, catlamaAudio2, catlamaAudio3;

  /// The drive's length and the countdown's step, seconds.
  static constexpr float driveTime = 4.5f, tickTime = 1.0f;
  static constexpr float finishX = 367;

  void OnStart() override;
  /// Car back at the start, counter whole and showing 3.
  void Res();
  static void Bind(Binder& b);

 private:
  void Blow();
  void Drive();
  void ShowCount(const SpriteRef& s);

  int count = 3;
  Vec2 arabaStartPos;
};

}  // namespace qx
