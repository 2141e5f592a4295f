# The card left open until the next gift is due says so, without "Come back tomorrow!" beside it.
clock set 2025-03-01T12:00:00Z
open-level 0
wait 0.3
tap giftButton
wait 0.6
tap LevelUI/GiftPanel/popUp/content/skipButton
wait 1.1
expect shown waitText
expect text nextGiftText "Next gift in 23:59:59"
clock add 86400
wait 0.1
expect text nextGiftText "A new gift is ready! Open the panel again."
expect hidden waitText
