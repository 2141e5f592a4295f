# A gift taken while the clock ran years ahead: once the clock is right again the next gift comes
# a day later, not a day after that future date.
clock set 2040-06-01T12:00:00Z
open-level 0
wait 0.3
tap giftButton
wait 0.6
tap LevelUI/GiftPanel/popUp/content/skipButton
expect coins 60
wait 1.1
tap giftCloseButton
wait 0.6
clock set 2025-03-01T12:00:00Z
tap giftButton
wait 0.6
expect shown comeBackTomorrow
expect hidden content
expect text nextGiftText "Next gift in 24:00:00"
tap giftCloseButton
wait 0.6
clock add 86400
tap giftButton
wait 0.6
expect shown content
tap LevelUI/GiftPanel/popUp/content/skipButton
expect coins 70
