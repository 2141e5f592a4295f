# Outside tester: the shop pays 50 coins once for the Instagram button on the return to the game and
# hides its badge; close returns to the level, which then offers a video named after the shop.
ads mediation on
open-level 2
wait 0.3
tap watchAdButton
wait 0.3
expect scene Shop
expect shown instagramkBonusIcon
tap instagramButton
pause
resume
expect coins 100
expect hidden instagramkBonusIcon
expect pref instagramClaimed 1
tap closeButton
wait 0.5
expect scene Level2
expect shown LevelUI/WatchAdPanel/bg
tap LevelUI/WatchAdPanel/popUp/skipButton
expect analytics c_rewarded_shop_close
