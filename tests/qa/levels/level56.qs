# The nitro dropped on the blue car pulses it three times; the race is then won in 1.5 s.
open-level 56
wait 0.1
expect scene Level56
drag nitro blue 0.4
wait 0.1
expect hidden nitro
expect sound nitro
wait 1.3
expect scale blue 1 1 0.01
tap goButton
expect not-interactable goButton
wait 1.4
expect markers correct 0
wait 0.2
expect markers correct 1
wait 3.2
expect scene NextLevel
