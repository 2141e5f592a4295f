# The end of the game. Solving the level before the last leads on as usual; solving the last one
# says that every level is done, and continuing plays the last level again with its own texts,
# while the saved progress stays on the last level.
open-level 76
wait 0.2
level-passed
wait 0.5
expect scene NextLevel
expect hidden allDone
expect text levelTitle "Level 77"
open-level 77
wait 0.2
expect scene Level77
expect text /title "Level 78"
level-passed
wait 0.5
expect scene NextLevel
expect shown allDone
expect text allDone/label "Every level is done!\nYou finished the game."
expect text levelTitle "Level 78"
screenshot end_of_game.png
tap nextButton
wait 0.2
expect scene Level77
expect text /title "Level 78"
expect pref lastUnlockedLevel 77
# Solved once more: the same end, still level 78.
level-passed
wait 0.5
expect scene NextLevel
expect shown allDone
expect text levelTitle "Level 78"
# Skipping the last level plays it again too, and solving that replay clears the last level's mark.
open-level 77
wait 0.3
tap LevelUI/BottomBar/skipButton
wait 0.4
tap LevelUI/SkipPanel/popUp/skipButton
wait 0.3
expect scene Level77
expect pref skipped77 1
expect text /title "Level 78"
level-passed
wait 0.5
expect scene NextLevel
expect shown allDone
expect pref skipped77 0
expect no-pref skipped78
expect no-log-errors
