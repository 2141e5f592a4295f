# The zero is still held while the marker runs out: the next scene starts clean.
open-level 76
wait 0.1
expect scene Level76
press zero
move 880 1350
press 1 btn
release 1
expect markers correct 1
wait 3.2
expect scene NextLevel
release
tap nextButton
wait 0.5
expect scene Level77
expect no-log-errors
