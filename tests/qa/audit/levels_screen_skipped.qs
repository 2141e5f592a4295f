# Outside tester: a level skipped with coins shows the skipped look and label and still opens; the
# next one is open.
open-level 0
wait 0.3
tap LevelUI/BottomBar/skipButton
wait 0.4
tap LevelUI/SkipPanel/popUp/skipButton
wait 0.3
expect scene Level1
tap levelsButton
wait 0.3
expect sprite buttons[0] menus_level_skipped
expect shown buttons[0]/skippedTextField
expect sprite buttons[1] menus_level_open
tap buttons[0]
wait 0.3
expect scene Level0
