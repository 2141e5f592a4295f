# A stored gift time that is not a number counts as no gift taken yet: logged, never a crash.
pref set-string lastGiftTime yesterday
open-level 0
wait 0.3
tap giftButton
wait 0.6
expect log is not a gift time
expect shown content
tap LevelUI/GiftPanel/popUp/content/skipButton
expect coins 60
