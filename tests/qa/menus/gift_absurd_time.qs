# A stored gift time with every bit set (thousands of years ahead) counts as a gift taken now.
clock set 2025-03-01T12:00:00Z
pref set-string lastGiftTime -1
open-level 0
wait 0.3
tap giftButton
wait 0.6
expect shown comeBackTomorrow
expect text nextGiftText "Next gift in 24:00:00"
expect log lies in the future
tap giftCloseButton
wait 0.6
clock add 86400
tap giftButton
wait 0.6
expect shown content
