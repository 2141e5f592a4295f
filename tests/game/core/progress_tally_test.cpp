/*
 * Checks how saved marks turn into counts of levels solved, solved without a hint, and skipped.
 * Each case writes its marks straight to the store, makes a manager and tallies the first ten
 * levels; a separate test covers the call that writes the hint mark.
 */
#include "game/core/progress_tally.h"

#include "game/core/game_manager.h"
#include "game/core/pref_keys.h"
#include "tests/game/core/game_fixture.h"

namespace qx::test {
namespace {

class ProgressTallyTest : public GameTest {};

TEST_F(ProgressTallyTest, CountsWhatTheSaveSaysWasSolvedHintedAndSkipped) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int>> saved;
    int solved, withoutHint, skipped;
  };
  auto solvedAll = [] {
    std::vector<std::pair<std::string, int>> v;
    for (int i = 0; i < 10; ++i) v.push_back({keys::Solved(i), 1});
    return v;
  };
  // The added pairs are stored after the first ones, so a repeated key takes the later value:
  // Solved(3) goes from 1 to 0 and leaves nine solved.
  auto with = [](std::vector<std::pair<std::string, int>> v, std::vector<std::pair<std::string, int>> more) {
    v.insert(v.end(), more.begin(), more.end());
    return v;
  };
  // A solved mark of 1 outweighs a skip mark. With no solved mark, a skip mark of 0 counts as
  // solved, and a hint lowers withoutHint just for solved levels: ten solved with hints on 0 and 9
  // gives 8.
  const Case cases[] = {
      {"nothing solved: a jump to the end", {}, 0, 0, 0},
      {"every level solved", solvedAll(), 10, 10, 0},
      {"a save from before solved marks were kept",
       {{keys::Skipped(0), 0}, {keys::Skipped(1), 0}, {keys::Skipped(2), 1}},
       2,
       2,
       1},
      {"skipped and not solved since", with(solvedAll(), {{keys::Solved(3), 0}, {keys::Skipped(3), 1}}), 9, 9, 1},
      {"skipped, then solved", {{keys::Skipped(3), 0}, {keys::Solved(3), 1}}, 1, 1, 0},
      {"solved, then skipped on a replay", {{keys::Solved(3), 1}, {keys::Skipped(3), 1}}, 1, 1, 0},
      {"hints bought", with(solvedAll(), {{keys::Hinted(0), 1}, {keys::Hinted(9), 1}}), 10, 8, 0},
      {"a hint, then skipped anyway", {{keys::Hinted(4), 1}, {keys::Skipped(4), 1}}, 0, 0, 1},
      {"a hint on a level only opened", {{keys::Hinted(4), 1}}, 0, 0, 0},
      {"marks past the levels counted",
       {{keys::Solved(10), 1}, {keys::Skipped(11), 1}, {keys::Hinted(10), 1}},
       0,
       0,
       0},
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
    // Ends this case's manager, as the next MakeManager would otherwise give null.
    Restart();
  }
}

TEST_F(ProgressTallyTest, AHintIsNotedForItsLevelOnly) {
  NoteHintBought(PrefStore::In(ctx()), 4);
  NoteHintBought(PrefStore::In(ctx()), -1);  // no level open
  EXPECT_EQ(store.GetInt(keys::Hinted(4), 0), 1);
  // An index of -1 must leave no key behind.
  EXPECT_FALSE(store.HasKey(keys::Hinted(-1)));
}

}  // namespace
}  // namespace qx::test
