# A fresh game: the level selection opens on page 1 with level 1 open and 2 to 5 locked; the
# pages turn back and forth, a locked level does nothing, an open one starts.
open-menu levels
wait 0.2
expect scene Levels
expect shown levelsPanel/page0
expect hidden levelsPanel/page1
expect hidden levelsPanel/page0/backButton
expect shown levelsPanel/page0/forwardButton
expect text levelsPanel/page0/pageLabel "Page 1"
expect text levelsPanel/page0/buttons[0]/levelTextField "Level 1"
expect sprite levelsPanel/page0/buttons[0] menus_level_open
expect text levelsPanel/page0/buttons[4]/levelTextField "Level 5"
expect sprite levelsPanel/page0/buttons[1] menus_level_locked
expect sprite levelsPanel/page0/buttons[4] menus_level_locked
expect hidden levelsPanel/page0/buttons[0]/skippedTextField
screenshot levels_page1.png
tap levelsPanel/page0/forwardButton
expect sound buttonClick
expect hidden levelsPanel/page0
expect shown levelsPanel/page1
expect shown levelsPanel/page1/backButton
expect text levelsPanel/page1/buttons[0]/levelTextField "Level 6"
tap levelsPanel/page1/backButton
expect shown levelsPanel/page0
# Locked: no sound, no scene change.
tap levelsPanel/page0/buttons[2]
wait 0.2
expect scene Levels
tap levelsPanel/page0/buttons[0]
wait 0.2
expect scene Level0
