# The daily gift: due at the first opening, not 23 h later, due again 24 h and 1 s later.
clock set 2025-03-01T12:00:00Z
open-level 0
wait 0.3
tap giftButton
wait 0.6
expect shown content
expect hidden comeBackTomorrow
tap LevelUI/GiftPanel/popUp/content/skipButton
expect coins 60
expect text coinsTextField "60"
expect not-interactable LevelUI/GiftPanel/popUp/content/skipButton
expect sprite LevelUI/GiftPanel/popUp panels_card_opened
expect hidden content
wait 1.1
expect hidden giftUp
# Taken: an opened gift, "Claimed!" and the time until the next one.
expect shown comeBackTomorrow
expect shown openedGift
expect text claimedText "Claimed!"
expect text nextGiftText "Next gift in 23:59:59"
tap giftCloseButton
wait 0.6
# Reopened at once: the notice, no second gift.
tap giftButton
wait 0.6
expect hidden content
expect shown comeBackTomorrow
expect hidden giftUp
expect hidden giftDown
tap giftCloseButton
wait 0.6
clock add 82800
tap giftButton
wait 0.6
expect shown comeBackTomorrow
expect text nextGiftText "Next gift in 0:59:57"
tap giftCloseButton
wait 0.6
clock add 3601
tap giftButton
wait 0.6
expect shown content
tap LevelUI/GiftPanel/popUp/content/skipButton
expect coins 70
