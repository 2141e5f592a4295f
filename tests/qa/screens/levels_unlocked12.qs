# lastUnlockedLevel 12: page 3 shows levels 11 to 15, with 11 to 13 open and 14 and 15 locked.
# The game manager read the store when the game started, so the unlock goes through it.
open-level 12
wait 0.2
open-menu levels
wait 0.2
expect scene Levels
expect shown levelsPanel/page2
expect hidden levelsPanel/page0
expect text levelsPanel/page2/buttons[0]/levelTextField "Level 11"
expect sprite levelsPanel/page2/buttons[0] menus_level_open
expect sprite levelsPanel/page2/buttons[2] menus_level_open
expect sprite levelsPanel/page2/buttons[3] menus_level_locked
expect sprite levelsPanel/page2/buttons[4] menus_level_locked
screenshot levels_page3.png
tap closeButton
wait 0.2
expect scene Level12
# Unlocked beyond the last page: the last page opens, without a forward button; it holds levels
# 76 to 78, the list's last among them, and it opens.
open-level 77
wait 0.2
open-menu levels
wait 0.2
expect shown levelsPanel/page15
expect hidden levelsPanel/page15/forwardButton
expect shown levelsPanel/page15/backButton
expect text levelsPanel/page15/buttons[1]/levelTextField "Level 77"
expect text levelsPanel/page15/buttons[2]/levelTextField "Level 78"
expect sprite levelsPanel/page15/buttons[2] menus_level_open
expect hidden levelsPanel/page15/buttons[3]
screenshot levels_last_page.png
key back
wait 0.2
expect scene Level77
open-menu levels
wait 0.2
tap levelsPanel/page15/buttons[2]
wait 0.3
expect scene Level77
