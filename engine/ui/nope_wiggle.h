#pragma once
// Answers a touch that leads nowhere: the object gives a short wiggle (or squash) and a soft
// sound, so a player can tell "this does nothing" from a dead screen or a wrong answer.
#include <vector>

#include "engine/scene/registry.h"

namespace qx {

/// Scene fields: style, onTap, sound, volume, duration, strength.
class NopeWiggle : public Component {
 public:
  enum class Style { Wiggle, Squash };
  Style style = Style::Wiggle;
  /// Answers a tap by itself: a press and release inside the object's rectangle that moved less
  /// than a drag, with nothing that takes touches drawn over the object at the press (nor a
  /// part of it that answers touches itself, such as a button on the picture). Off for
  /// objects whose owner decides when the touch led nowhere (and calls Play).
  bool onTap = true;
  SoundRef sound{"nope"};
  float volume = 0.7f;     ///< 0..1
  float duration = 0.35f;  ///< seconds
  /// 1 tilts by 9 degrees (or squashes by 14%); a large picture wants less.
  float strength = 1;

  /// Wiggles from the start (a wiggle under way restarts from the object's resting pose) and
  /// plays the sound.
  void Play();
  /// Plays the enabled NopeWiggle of `o`; false when it has none (the scene did not opt in).
  static bool PlayOn(Object* o);
  bool playing() const { return t_ >= 0; }
  /// Times played since the object was created.
  int count() const { return count_; }

  void OnUpdate() override;
  // Taps come as input; only a wiggle under way moves by itself.
  double NextDue() const override { return playing() ? 0 : kNeverDue; }
  void OnDisable() override;
  static void Bind(Binder& b);

 private:
  struct Press {
    int finger;
    Vec2 at;
    bool moved;
  };
  void WatchTaps();
  bool TouchReaches(Vec2 world) const;
  void Rest();

  std::vector<Press> presses_;
  float t_ = -1;  ///< time into the wiggle, -1 at rest
  float restRotation_ = 0;
  Vec2 restScale_{1, 1};
  int count_ = 0;
};

}  // namespace qx

QX_ENUM_NAMES(qx::NopeWiggle::Style, "Wiggle", "Squash");
