#pragma once
// The end of the game: after the last level the level-complete card becomes the finale, with
// confetti, a fanfare, what the player did over the whole game, and two ways on (play again
// from level 1 with the progress kept, or pick a level).
#include "engine/audio/audio_source.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace qx {

class GameEndPanel : public Component {
 public:
  /// The usual card's parts, hidden at the end.
  Weak<Object> nextButton, adIcon, levelTitle, endText;
  /// The finale's parts, shown only at the end.
  Weak<Object> tally;
  Weak<Text> solvedCount, noHintCount, skippedCount;
  Weak<Button> replayButton, levelsButton;
  /// The banner under the tally: the game finished, or how many levels are still open.
  Weak<Text> allDoneLabel;
  /// Where the confetti falls (its children are made here), and the picture of one piece.
  Weak<Object> confetti;
  SpriteRef confettiPiece;
  int confettiCount = 70;
  Weak<AudioSource> fanfare;
  /// The card's trophy and sparkles, which the finale sets moving (optional).
  Weak<Object> trophy, sparkleLeft, sparkleRight;

  /// Whether this screen shows the end of the game.
  bool Showing() const { return showing_; }
  void OnStart() override;
  static void Bind(Binder& b);

 private:
  void Celebrate();
  bool showing_ = false;
};

}  // namespace qx
