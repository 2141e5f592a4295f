# Over a video card the back key closes the card (no reward) and the level stays; while the app
# is in the background the countdown stands still.
ads mediation on
open-level 3
wait 0.3
tap adButton
wait 0.4
tap LevelUI/WatchAdPanel/popUp/skipButton
expect shown VideoCard
expect log video card: mediation video opened
key back
wait 0.2
expect log video card: closed early, no reward
expect scene Level3
expect coins 50
tap adButton
wait 0.4
tap LevelUI/WatchAdPanel/popUp/skipButton
expect shown VideoCard
wait 1
expect text videoCountdown "Reward in 4 s"
pause
wait 30
resume
wait 0.1
expect shown VideoCard
expect text videoCountdown "Reward in 4 s"
ad watch
wait 0.2
expect coins 75
expect scene Level3
