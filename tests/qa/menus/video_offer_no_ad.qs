# Accepting when no video is ready: the card goes, nothing is paid, the event still goes out.
ads mediation off
ads mobile off
open-level 0
wait 0.3
tap adButton
wait 0.4
tap LevelUI/WatchAdPanel/popUp/skipButton
expect analytics c_rewarded_play_screen
wait 0.3
expect hidden LevelUI/WatchAdPanel/bg
expect coins 50
