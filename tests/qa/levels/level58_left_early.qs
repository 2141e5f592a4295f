# Paid, then gone before the marker: nothing follows into the next scene, and the wallet is back.
open-level 58
wait 0.1
press walletBtn
move 350 820
release
expect hidden newMoneys
wait 0.7
tap walletBtn
wait 1
open-level 58
wait 3
expect scene Level58
expect markers correct 0
expect shown walletBtn
expect hidden newMoneys
expect not-interactable walletBtn
expect no-log-errors
