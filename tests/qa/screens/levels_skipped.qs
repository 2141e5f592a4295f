# A skipped level shows the skipped look and label and still opens; once solved its mark is gone.
open-level 4
wait 0.2
pref set skipped3 1
open-menu levels
wait 0.2
expect shown levelsPanel/page0
expect sprite levelsPanel/page0/buttons[3] menus_level_skipped
expect shown levelsPanel/page0/buttons[3]/skippedTextField
expect text levelsPanel/page0/buttons[3]/skippedTextField "Skipped"
expect sprite levelsPanel/page0/buttons[2] menus_level_open
expect hidden levelsPanel/page0/buttons[2]/skippedTextField
screenshot levels_skipped.png
tap levelsPanel/page0/buttons[3]
wait 0.2
expect scene Level3
# Level 4's answer: eight sheep stayed.
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap submitButton
wait 5
expect scene NextLevel
expect pref skipped3 0
open-menu levels
wait 0.2
expect sprite levelsPanel/page0/buttons[3] menus_level_open
expect hidden levelsPanel/page0/buttons[3]/skippedTextField
