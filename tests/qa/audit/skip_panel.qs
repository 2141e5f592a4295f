# Outside tester: the skip offer opens with 50 coins, sends Skip_Level_005 on level 5 and costs
# nothing until confirmed; closing keeps the coins; confirming takes 50 and opens the next level
# without the level-complete screen.
open-level 4
wait 0.3
tap LevelUI/BottomBar/skipButton
expect analytics Skip_Level_005
wait 0.4
expect shown LevelUI/SkipPanel/bg
expect coins 50
tap skipCancelButton
wait 0.4
expect hidden LevelUI/SkipPanel/bg
expect coins 50
tap LevelUI/BottomBar/skipButton
wait 0.4
tap LevelUI/SkipPanel/popUp/skipButton
wait 0.3
expect coins 0
expect scene Level5
