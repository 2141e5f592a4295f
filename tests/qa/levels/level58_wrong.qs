# A tap does not take the wallet out, nor does a pull straight left, straight up or too short.
# Held, the wallet gives a finger's width towards the pull and no more, and settles back when let go;
# pulled hard the wrong way it catches on the pocket's edge with a shrug.
open-level 58
wait 0.1
expect scene Level58
tap walletBtn
expect hidden newMoneys
press walletBtn
move 200 670
expect position walletBtn 440 670 1
release
wait 0.3
expect position walletBtn 480 670 1
press walletBtn
move 480 970
wait 0.5
expect position walletBtn 480 710 1
expect log nope: walletBtn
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
