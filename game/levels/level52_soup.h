#pragma once
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace qx {

class AudioSource;

/// The hot soup: Timmy refuses it until it has been cooled twice.
class Level52_soup : public Component {
 public:
  Weak<Image> timmy;
  SpriteRef angry, smiling;
  SpriteRef eaten;  ///< the bowl once Timmy has had it
  Weak<Object> heat;
  SoundRef angryAudio, smilingAudio;

  void OnStart() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);

  /// Cooling contacts still needed (for tests).
  int CoolingLeft() const { return count; }

 private:
  void Offer();
  void Cool();

  int count = 2;
  bool over = false;
  AudioSource* audioSource = nullptr;
  Vec2 start;
};

/// The salt shaker beside the bowl: salting is what a player tries first, and it changes nothing.
class Level52_tuz : public Component {
 public:
  Weak<Object> tuzAkan;
  Weak<Object> shadow;

  void OnStart() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  static void Bind(Binder& b);
};

}  // namespace qx
