# The video offer from the bottom bar: watching to the end pays 25 coins once.
ads mediation on
open-level 0
wait 0.3
tap adButton
wait 0.4
expect shown LevelUI/WatchAdPanel/bg
tap LevelUI/WatchAdPanel/popUp/skipButton
expect analytics c_rewarded_play_screen
expect hidden LevelUI/WatchAdPanel/bg
ad watch
wait 0.2
expect coins 75
expect text coinsTextField "75"
pause
resume
pause
resume
wait 0.2
expect coins 75
