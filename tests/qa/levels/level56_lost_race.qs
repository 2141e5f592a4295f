# Without the nitro the rivals finish at 2 s and the blue car at 3 s: a cross, then the cars go back
# to the start. The nitro is still there afterwards and wins the next race.
open-level 56
wait 0.1
expect scene Level56
tap goButton
expect not-interactable goButton
wait 2.05
expect position yellow 898 1110 1
expect position red 898 920 1
expect markers wrong 0
wait 1
expect markers wrong 1
expect position blue 857 730 1
wait 1.1
expect markers wrong 0
expect position yellow 221 1110 1
expect position red 221 920 1
expect position blue 238 730 1
expect interactable goButton
expect shown nitro
drag nitro blue 0.4
wait 0.1
expect hidden nitro
tap goButton
wait 1.6
expect markers correct 1
wait 3.2
expect scene NextLevel
