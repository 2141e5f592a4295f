#pragma once
// Where each level sits in the level selection: pages of five buttons, one for every level of the
// list, the last page filled as far as the list goes.
namespace qx::LevelGrid {

inline constexpr int kPerPage = 5;

/// Pages for a list of `levelCount` levels: enough for every index 0 to levelCount - 1.
int PageCount(int levelCount);
/// The page that opens first: the one holding the last unlocked level, clamped to the pages.
int StartPage(int lastUnlockedLevel, int pageCount);
/// Level index of a slot, or -1 when that slot shows no button.
int SlotLevel(int page, int slot, int levelCount);

}  // namespace qx::LevelGrid
