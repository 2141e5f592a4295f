# The end of the game. Solving the level before the last leads on as usual; solving the last one
# turns the card into the finale: confetti, a fanfare, the tally of the whole game (what the save
# says was solved, solved without a hint and skipped; levels jumped over count as neither), and two
# ways on. The saved progress stays on the last level.
open-level 76
wait 0.2
level-passed
wait 0.5
expect scene NextLevel
expect hidden allDone
expect hidden tally
expect hidden replayButton
expect shown nextButton
expect text levelTitle "Level 77"
# A few levels behind the player: 5 and 12 solved with a hint, 20 solved in an older save (its
# skipped key set back to 0 is all it has), 9 and 30 skipped (30 after a hint), 41 solved and then
# skipped on a replay, 50 only given a hint.
pref set solved5 1
pref set hinted5 1
pref set solved12 1
pref set hinted12 1
pref set skipped20 0
pref set skipped9 1
pref set skipped30 1
pref set hinted30 1
pref set solved41 1
pref set skipped41 1
pref set hinted50 1
open-level 77
wait 0.2
expect scene Level77
expect text /title "Level 78"
level-passed
wait 0.5
expect scene NextLevel
expect shown allDone
# Only 6 of the 78 were solved: the banner does not claim the game is finished.
expect text allDone/label "You reached the end!\n72 levels still wait for you."
expect shown tally
expect sound fanfare
# The counts roll up one after another, from 0, while the trophy settles.
expect text solvedCount "Levels solved: 0 of 78"
expect text skippedCount "Skipped: 0"
wait 2.5
expect text solvedCount "Levels solved: 6 of 78"
expect text noHintCount "Solved without a hint: 4"
expect text skippedCount "Skipped: 2"
expect scale trophy 1 1 0.01
expect hidden nextButton
expect hidden adIcon
expect hidden levelTitle
expect shown replayButton
expect shown levelsButton
wait 1.5
screenshot end_of_game.png
# Play again from level 1: the first level, and nothing of the progress is lost.
tap replayButton
wait 0.2
expect scene Level0
expect text /title "Level 1"
expect pref lastUnlockedLevel 77
expect pref skipped9 1
expect pref hinted5 1
# Solved once more: the same end; this time on to the level selection.
open-level 77
wait 0.2
level-passed
wait 0.5
expect scene NextLevel
expect shown tally
tap levelsButton
wait 0.2
expect scene Levels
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
expect pref solved77 1
expect no-pref skipped78
wait 2.5
expect text skippedCount "Skipped: 2"
expect no-log-errors
