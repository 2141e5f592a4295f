# A fresh store: 50 coins, start at the first level, pass a level through the loop.
expect scene StartScreen
expect coins 50
expect pref coins 50
expect pref lastUnlockedLevel 0
tap readyButton
wait 0.2
expect scene Level0
expect analytics LevelStarted Level=0
# The player earns coins from a video before leaving.
ads mediation on
open-level 40
wait 0.2
expect scene Level40
shake
tap btn
expect markers correct 1
wait 3.2
expect scene NextLevel
expect analytics LevelCompleted Level=40
tap nextButton
wait 0.2
expect scene Level41
expect pref lastUnlockedLevel 41
