# Outside tester: the first gift is due; its button pays 10 coins at once, plays "giftopen" and
# switches the card to the opened look; closing plays "giftclose"; reopened at once it shows the
# come-back-tomorrow notice; a day and a second later the gift is due again.
open-level 0
wait 0.3
tap giftButton
wait 0.6
expect shown content
expect hidden comeBackTomorrow
expect sprite bgImage panel
tap content/skipButton
expect coins 60
expect animation anim giftopen
expect sprite bgImage panels_card_opened
expect shown particles
wait 1.1
expect hidden giftUp
expect hidden giftDown
tap giftCloseButton
expect animation anim giftclose
wait 0.6
tap giftButton
wait 0.6
# The taken gift shows its opened picture with the notice, not the closed box.
expect hidden content
expect shown comeBackTomorrow
tap giftCloseButton
wait 0.6
clock add 86401
tap giftButton
wait 0.6
expect shown content
