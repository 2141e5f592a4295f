# One apple is missing from the tree in the lower picture: tapping its spot circles it, and the tick
# follows a second later.
open-level 57
wait 0.1
expect scene Level57
expect hidden circle
tap button
expect shown circle
expect not-interactable button
expect markers correct 0
wait 0.9
expect markers correct 0
wait 0.2
expect markers correct 1
expect animation grownApple cheer
# The tick stands under the lower picture, on neither picture.
expect position CorrectMarker 830 335 6
wait 3.2
expect scene NextLevel
