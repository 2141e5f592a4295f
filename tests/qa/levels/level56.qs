# The nitro dropped on the blue car pulses it three times; the race is then won in 1.5 s, and the
# rivals give up once it is across.
open-level 56
wait 0.1
expect scene Level56
drag nitro blue 0.4
wait 0.1
expect hidden nitro
expect sound nitro
wait 1.3
expect scale blue 1 1 0.01
expect hidden first
tap goButton
expect not-interactable goButton
wait 1.4
expect markers correct 0
wait 0.2
expect markers correct 1
# Across first: the badge is up and the rivals, left at the start by the nitro, brake a car
# length and more behind the blue car.
expect shown first
expect position blue 857 730 2
# The emptied nitro box makes way for the tick, off the road and off the cars.
expect hidden pit
expect position CorrectMarker 850 400 6
wait 0.4
expect position yellow 643 1110 3
expect position red 643 920 3
wait 0.6
expect position yellow 643 1110 3
wait 2.2
expect scene NextLevel
