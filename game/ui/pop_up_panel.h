#pragma once
// What the four pop-up panels of a level share: one registered panel per class, a card that waits
// off screen and slides in and out, and a backdrop that is shown while the panel is open.
#include <memory>

#include "engine/scene/registry.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"

namespace qx {

class GameManager;

/// How one panel's card moves: along which axis, where it waits (parent size × factor + offset,
/// on that axis) and the open and close slides.
struct PopUpMotion {
  bool alongX = false;
  float hiddenFactor = -0.5f;
  float hiddenOffset = -500;
  float openTime = 0.3f, closeTime = 0.3f;
  Ease openEase = Ease::OutBack, closeEase = Ease::OutBack;
};

class PopUpPanel : public Component {
 public:
  Weak<Object> bg;
  Weak<Object> popUp;
  std::shared_ptr<Tween> popTween;

  /// Between Open and Close (or the panel's own accepting tap).
  bool IsOpen() const { return open_; }
  /// Some panel of the scene is open over it (keys typed then are not the level's).
  static bool AnyOpen(Engine& engine);
  /// The card's hidden coordinate on its axis (hiddenX or hiddenY).
  float Hidden() const { return hidden_; }

  void OnStart() override;
  static void BindPopUp(Binder& b);

 protected:
  explicit PopUpPanel(PopUpMotion motion) : motion_(motion) {}

  template <class T>
  static void Register(Weak<T>& instance, T* self) {
    // A panel of an unloaded scene reads as empty, so each level's panel takes over.
    if (!instance.Get()) instance = Weak<T>(self);
  }
  /// Slides the card to 0 from wherever it is and shows the backdrop.
  void SlideIn();
  /// Slides the card back to its hidden place and hides the backdrop at once.
  void SlideOut();
  /// Puts the card at (0, y) at once, killing the slide, and hides the backdrop.
  void SnapTo(float y);
  void Sound(SoundType type) const;
  GameManager* Manager() const;

  bool open_ = false;

 private:
  void Slide(float to, float time, Ease ease);
  PopUpMotion motion_;
  float hidden_ = 0;
};

}  // namespace qx
