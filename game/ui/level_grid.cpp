/*
 * Integer arithmetic that maps level indices to pages and slots.
 */
#include "game/ui/level_grid.h"

#include <algorithm>
#include <cmath>

namespace qx::LevelGrid {

int PageCount(int levelCount) {
  int selectable = levelCount - 1;
  if (selectable < kPerPage) return 0;
  // Rounds up: 13 levels leave 12 selectable, giving (12 + 4) / 5 = 3 pages, the last with two
  // buttons.
  return (selectable + kPerPage - 1) / kPerPage;
}

int StartPage(int lastUnlockedLevel, int pageCount) {
  if (pageCount <= 0) return 0;
  int page = int(std::trunc(double(lastUnlockedLevel) / kPerPage));
  return std::clamp(page, 0, pageCount - 1);
}

int SlotLevel(int page, int slot, int levelCount) {
  int level = page * kPerPage + slot;
  return level > levelCount - 2 ? -1 : level;
}

}  // namespace qx::LevelGrid
