# The wallet is stuck: pulled up and to the left out of the pocket it comes free, and a tap pays:
# the money goes into the stall and two scoops come over the counter into the boy's hand.
open-level 58
wait 0.1
expect scene Level58
expect not-interactable walletBtn
press walletBtn
move 350 820
expect animation walletBtn anim
expect interactable walletBtn
wait 0.7
move 900 300
release
expect hidden newMoneys
tap walletBtn
expect shown newMoneys
expect hidden walletBtn
expect hidden iceCream
wait 1.5
expect shown iceCream
expect position iceCream 365 1100 1
expect sound pop
wait 0.6
expect markers correct 1
expect in-view iceCream
wait 3.2
expect scene NextLevel
