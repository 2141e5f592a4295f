/*
 * Works out the page arithmetic of the level selection, with levels and pages counted from 0.
 */
#include "game/ui/level_grid.h"

#include <algorithm>
#include <cmath>

namespace qx::LevelGrid {

int PageCount(int levelCount) {
  if (levelCount <= 0) return 0;
  // Rounds up: 11 levels give (11 + 4) / 5 = 3 pages.
  return (levelCount + kPerPage - 1) / kPerPage;
}

int StartPage(int lastUnlockedLevel, int pageCount) {
  if (pageCount <= 0) return 0;
  int page = int(std::trunc(double(lastUnlockedLevel) / kPerPage));
  return std::clamp(page, 0, pageCount - 1);
}

int SlotLevel(int page, int slot, int levelCount) {
  int level = page * kPerPage + slot;
  return level >= levelCount ? -1 : level;
}

}  // namespace qx::LevelGrid
