# A fresh store: 50 coins, start at the first level, solve two levels through the loop.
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
open-level 2
wait 0.2
expect scene Level2
tap passButton
expect markers correct 1
wait 3.2
expect scene NextLevel
expect analytics LevelCompleted Level=2
tap nextButton
wait 0.2
expect scene Level3
expect pref lastUnlockedLevel 3
