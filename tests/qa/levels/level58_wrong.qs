# A tap does not take the wallet out, nor does a pull straight left, straight up or too short.
open-level 58
wait 0.1
expect scene Level58
tap walletBtn
expect hidden newMoneys
press walletBtn
move 200 670
release
press walletBtn
move 480 970
release
press walletBtn
move 446 728
release
wait 0.5
expect not-interactable walletBtn
expect position walletBtn 480 670 1
tap walletBtn
expect hidden newMoneys
expect markers correct 0
