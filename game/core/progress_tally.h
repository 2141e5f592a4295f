#pragma once
// What the player did over the whole game, for its end: levels solved, solved without a hint,
// skipped. Worked out from the save, level by level: a level counts as solved once it was solved
// (also if it was skipped on a later replay), as skipped while it was skipped and never solved;
// a level only opened, or jumped over, counts as neither.
namespace qx {

class GameManager;
class PrefStore;

struct ProgressTally {
  int solved = 0;
  int withoutHint = 0;
  int skipped = 0;
};

/// Over the first `levels` levels of the list.
ProgressTally TallyOf(const GameManager& gm, int levels);

/// Notes that a hint was bought for the level at `levelIndex` (a list position).
void NoteHintBought(PrefStore& store, int levelIndex);

}  // namespace qx
