#include "game/core/progress_tally.h"

#include "engine/platform/prefs.h"
#include "game/core/game_manager.h"
#include "game/core/pref_keys.h"

namespace qx {

ProgressTally TallyOf(const GameManager& gm, int levels) {
  ProgressTally t;
  for (int i = 0; i < levels; ++i) {
    if (gm.IsLevelSkipped(i)) {
      ++t.skipped;
      continue;
    }
    ++t.solved;
    if (PrefStore::Get().GetInt(keys::Hinted(i), 0) != 1) ++t.withoutHint;
  }
  return t;
}

void NoteHintBought(int levelIndex) {
  if (levelIndex >= 0) PrefStore::Get().SetInt(keys::Hinted(levelIndex), 1);
}

}  // namespace qx
