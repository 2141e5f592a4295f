# Skipping: the offer opens with 50 coins, the confirmation takes them and opens the next level.
open-level 3
wait 0.3
expect scene Level3
tap LevelUI/BottomBar/skipButton
expect analytics Skip_Level_004
wait 0.4
expect shown LevelUI/SkipPanel/bg
expect coins 50
tap LevelUI/SkipPanel/popUp/skipButton
wait 0.3
expect coins 0
expect pref skipped3 1
expect scene Level4
expect text coinsTextField "0"
# Now short of coins: the skip button leads to the shop.
tap LevelUI/BottomBar/skipButton
wait 0.3
expect coins 0
expect scene Shop
