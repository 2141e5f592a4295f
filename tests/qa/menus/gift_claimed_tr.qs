# In Turkish the taken gift reads "Alındı!" with the time left until the next one.
language tr
clock set 2025-03-01T12:00:00Z
open-level 0
wait 0.3
tap giftButton
wait 0.6
tap LevelUI/GiftPanel/popUp/content/skipButton
wait 1.1
expect shown openedGift
expect text claimedText "Alındı!"
expect text nextGiftText "Sonraki hediyeye 23:59:59 var"
