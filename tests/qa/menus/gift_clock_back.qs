# A clock set back before the last gift gives nothing until more than a day after that gift.
clock set 2025-03-10T09:00:00Z
open-level 0
wait 0.3
tap giftButton
wait 0.6
tap LevelUI/GiftPanel/popUp/content/skipButton
expect coins 60
tap giftCloseButton
wait 0.6
clock set 2025-03-05T09:00:00Z
tap giftButton
wait 0.6
expect shown comeBackTomorrow
expect hidden content
tap giftCloseButton
wait 0.6
clock set 2025-03-11T09:00:01Z
tap giftButton
wait 0.6
expect shown content
