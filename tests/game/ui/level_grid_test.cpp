#include "game/ui/level_grid.h"

#include <gtest/gtest.h>

namespace qx {
namespace {

TEST(LevelGrid, PagesCoverEveryLevelButTheListsLast) {
  struct Case {
    int levels, pages, lastButtonPage, lastButtonSlot;
  } cases[] = {
      {5, 0, -1, -1},   // four selectable levels: no pages
      {6, 1, 0, 4},     // levels 0..4
      {7, 2, 1, 0},     // level 5 alone on page 2
      {78, 16, 15, 1},  // the game's list: 0..76, the last page holds 75 and 76
      {80, 16, 15, 3},
      {81, 16, 15, 4},  // sixteen full pages, 0..79
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("levels " + std::to_string(c.levels));
    EXPECT_EQ(LevelGrid::PageCount(c.levels), c.pages);
    if (c.pages == 0) continue;
    EXPECT_EQ(LevelGrid::SlotLevel(c.lastButtonPage, c.lastButtonSlot, c.levels), c.levels - 2);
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
