#include "game/core/progress_tally.h"

#include "game/core/game_manager.h"
#include "game/core/pref_keys.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

class ProgressTallyTest : public GameTest {};

TEST_F(ProgressTallyTest, CountsFromTheSkippedAndHintMarks) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int>> saved;
    int solved, withoutHint, skipped;
  };
  const Case cases[] = {
      {"a save from before hints were noted", {}, 10, 10, 0},
      {"skipped and not solved since", {{keys::Skipped(3), 1}, {keys::Skipped(7), 1}}, 8, 8, 2},
      {"skipped, then solved", {{keys::Skipped(3), 0}}, 10, 10, 0},
      {"hints bought", {{keys::Hinted(0), 1}, {keys::Hinted(9), 1}}, 10, 8, 0},
      {"a hint, then skipped anyway", {{keys::Hinted(4), 1}, {keys::Skipped(4), 1}}, 9, 9, 1},
      {"marks past the levels counted", {{keys::Skipped(10), 1}, {keys::Hinted(11), 1}}, 10, 10, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store.DeleteAll();
    for (auto& [key, value] : c.saved) store.SetInt(key, value);
    GameManager* gm = MakeManager();
    ProgressTally t = TallyOf(*gm, 10);
    EXPECT_EQ(t.solved, c.solved);
    EXPECT_EQ(t.withoutHint, c.withoutHint);
    EXPECT_EQ(t.skipped, c.skipped);
    Restart();
  }
}

TEST_F(ProgressTallyTest, AHintIsNotedForItsLevelOnly) {
  NoteHintBought(4);
  NoteHintBought(-1);  // no level open
  EXPECT_EQ(store.GetInt(keys::Hinted(4), 0), 1);
  EXPECT_FALSE(store.HasKey(keys::Hinted(-1)));
}

}  // namespace
}  // namespace qx::test
