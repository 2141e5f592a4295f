#include "game/ui/level_grid.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(LevelGrid, PagesCoverEveryLevelOfTheListTheLastOneToo) {
  struct Case {
    int levels, pages, lastButtonPage, lastButtonSlot;
  } cases[] = {
      {0, 0, -1, -1},   // nothing to show
      {1, 1, 0, 0},     // a single level on a page of its own
      {5, 1, 0, 4},     // one full page
      {6, 2, 1, 0},     // level 5 alone on page 2
      {78, 16, 15, 2},  // the game's list: the last page holds 75, 76 and 77
      {80, 16, 15, 4},  // sixteen full pages, 0..79
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("levels " + std::to_string(c.levels));
    EXPECT_EQ(LevelGrid::PageCount(c.levels), c.pages);
    if (c.pages == 0) continue;
    // Every slot before the last button shows its own level, none after it.
    for (int level = 0; level < c.levels; ++level)
      EXPECT_EQ(LevelGrid::SlotLevel(level / LevelGrid::kPerPage, level % LevelGrid::kPerPage, c.levels), level);
    EXPECT_EQ(LevelGrid::SlotLevel(c.lastButtonPage, c.lastButtonSlot, c.levels), c.levels - 1);
    if (c.lastButtonSlot < 4) {
      EXPECT_EQ(LevelGrid::SlotLevel(c.lastButtonPage, c.lastButtonSlot + 1, c.levels), -1);
    }
  }
}

TEST(LevelGrid, StartPageHoldsTheLastUnlockedLevelWithinThePages) {
  struct Case {
    int lastUnlocked, pages, page;
  } cases[] = {{0, 16, 0}, {4, 16, 0}, {5, 16, 1}, {12, 16, 2}, {79, 16, 15}, {500, 16, 15}, {-3, 16, 0}, {7, 1, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(LevelGrid::StartPage(c.lastUnlocked, c.pages), c.page) << "last unlocked " << c.lastUnlocked;
}

}  // namespace
}  // namespace qx
