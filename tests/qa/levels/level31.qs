# The cloud pulled down over the flower bed rains on it and stops following the finger.
open-level 31
wait 0.1
expect scene Level31
expect hidden drops[0]
drag cloud soil 0.8
expect shown drops[0]
expect markers correct 0
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
