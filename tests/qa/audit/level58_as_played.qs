# Outside tester: a pull straight left does nothing; a pull up and to the left frees the wallet.
open-level 58
wait 0.1
expect scene Level58
expect not-interactable walletBtn
press walletBtn
move 200 670
release
expect not-interactable walletBtn
press walletBtn
move 480 1000
release
expect not-interactable walletBtn
press walletBtn
move 300 850
expect animation walletBtn anim
expect interactable walletBtn
release
wait 1
tap walletBtn
expect shown newMoneys
expect hidden walletBtn
wait 2.1
expect markers correct 1
wait 3.2
expect scene NextLevel
