# The wallet is stuck: pulled up and to the left out of the pocket it comes free, and a tap pays.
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
wait 2.1
expect markers correct 1
wait 3.2
expect scene NextLevel
