# Outside tester: the bottom bar's adButton offers a video from below; accepting hides the card at
# once and sends c_rewarded_play_screen; the watched video pays 25 coins. With no video ready the
# card still goes and the event is still sent.
ads mediation on
open-level 0
wait 0.3
tap adButton
wait 0.4
expect shown LevelUI/WatchAdPanel/bg
expect position LevelUI/WatchAdPanel/popUp 540 960 2
tap LevelUI/WatchAdPanel/popUp/skipButton
expect hidden LevelUI/WatchAdPanel/bg
expect analytics c_rewarded_play_screen
ad watch
wait 0.2
expect coins 75
ads mediation off
ads mobile off
tap adButton
wait 0.4
tap LevelUI/WatchAdPanel/popUp/skipButton
expect analytics c_rewarded_play_screen
wait 0.3
expect coins 75
