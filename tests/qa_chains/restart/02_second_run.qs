# The same store after a restart: progress and coins are still there, the play button continues.
expect scene StartScreen
expect coins 50
expect pref lastUnlockedLevel 41
expect pref skipped40 0
tap readyButton
wait 0.2
expect scene Level41
