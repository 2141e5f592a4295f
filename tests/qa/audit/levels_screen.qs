# Outside tester: from a level's top bar, levelsButton opens "Levels" on page 0 with level 1 open and
# 2 to 5 locked, the back button hidden; a locked button does nothing; forward shows page 1; the
# close button returns to the level.
open-level 0
wait 0.3
tap levelsButton
wait 0.3
expect scene Levels
expect text buttons[0]/levelTextField "Level 1"
expect sprite buttons[0] menus_level_open
expect sprite buttons[1] menus_level_locked
expect sprite buttons[4] menus_level_locked
expect hidden backButton
expect hidden buttons[0]/skippedTextField
tap buttons[1]
wait 0.3
expect scene Levels
tap forwardButton
expect sound buttonClick
expect text buttons[0]/levelTextField "Level 6"
expect shown backButton
tap backButton
expect text buttons[0]/levelTextField "Level 1"
tap closeButton
wait 0.3
expect scene Level0
tap levelsButton
wait 0.3
tap buttons[0]
wait 0.3
expect scene Level0
