# After a visit to the shop the level offers a video once, named after the shop.
ads mediation on
open-level 2
wait 0.3
tap watchAdButton
wait 0.3
expect scene Shop
key back
wait 0.5
expect scene Level2
expect shown LevelUI/WatchAdPanel/bg
expect position LevelUI/WatchAdPanel/popUp 540 960 2
tap LevelUI/WatchAdPanel/popUp/skipButton
expect analytics c_rewarded_shop_close
ad watch
wait 0.2
expect coins 75
# Once only: the next level opens without the offer.
open-level 3
wait 0.5
expect hidden LevelUI/WatchAdPanel/bg
