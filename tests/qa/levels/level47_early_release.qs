# Letting go of the crack while the car is still before it makes the crack an obstacle again:
# the bridge breaks and the puzzle is built afresh.
open-level 47
wait 0.1
expect scene Level47
press 1 crack
tap car
wait 0.1
release 1
wait 0.6
expect shown broken
expect hidden bridge
wait 1.7
expect shown bridge
expect interactable car
expect markers correct 0
expect scene Level47
