#pragma once
// Where each level sits in the level selection: pages of five buttons, the last level of the
// list without a button.
namespace qx::LevelGrid {

inline constexpr int kPerPage = 5;

/// Pages for a list of `levelCount` levels: enough for indices 0 to levelCount - 2, none when
/// fewer than five of them would be selectable.
int PageCount(int levelCount);
/// The page that opens first: the one holding the last unlocked level, clamped to the pages.
int StartPage(int lastUnlockedLevel, int pageCount);
/// Level index of a slot, or -1 when that slot shows no button.
int SlotLevel(int page, int slot, int levelCount);

}  // namespace qx::LevelGrid
