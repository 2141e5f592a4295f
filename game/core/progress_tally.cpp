#include "game/core/progress_tally.h"

#include "engine/platform/prefs.h"
#include "game/core/game_manager.h"
#include "game/core/pref_keys.h"

namespace qx {

namespace {

// Solving a level has always set its skipped key back to 0, so an older save without solved marks
// still tells a solved level from one that was only opened (a jump, a look at the level selection).
bool WasSolved(PrefStore& store, int i) {
  if (store.GetInt(keys::Solved(i), 0) == 1) return true;
  return store.HasKey(keys::Skipped(i)) && store.GetInt(keys::Skipped(i), 0) == 0;
}

}  // namespace

ProgressTally TallyOf(const GameManager& gm, int levels) {
  PrefStore& store = PrefStore::In(gm.context());
  ProgressTally t;
  for (int i = 0; i < levels; ++i) {
    if (WasSolved(store, i)) {
      ++t.solved;
      if (store.GetInt(keys::Hinted(i), 0) != 1) ++t.withoutHint;
    } else if (gm.IsLevelSkipped(i)) {
      ++t.skipped;
    }
  }
  return t;
}

void NoteHintBought(PrefStore& store, int levelIndex) {
  if (levelIndex >= 0) store.SetInt(keys::Hinted(levelIndex), 1);
}

}  // namespace qx
