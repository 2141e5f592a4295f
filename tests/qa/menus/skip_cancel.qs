# Closing the skip offer charges nothing (the offer's event has gone out already), and a tap on
# the card while it slides away does not skip.
open-level 1
wait 0.3
tap LevelUI/BottomBar/skipButton
wait 0.4
expect analytics Skip_Level_002
tap skipCancelButton
frames 3
tap LevelUI/SkipPanel/popUp/skipButton
wait 0.5
expect coins 50
expect scene Level1
expect hidden LevelUI/SkipPanel/bg
