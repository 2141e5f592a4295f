#pragma once
// What the player did over the whole game, for its end: levels solved, solved without a hint,
// skipped. Worked out from the save: a level of the list is behind the player once it has been
// solved or skipped, and its skipped mark goes when it is solved later.
namespace qx {

class GameManager;

struct ProgressTally {
  int solved = 0;
  int withoutHint = 0;
  int skipped = 0;
};

/// Over the first `levels` levels of the list, all of them behind the player (the last one
/// just solved).
ProgressTally TallyOf(const GameManager& gm, int levels);

/// Notes that a hint was bought for the level at `levelIndex` (a list position).
void NoteHintBought(int levelIndex);

}  // namespace qx
