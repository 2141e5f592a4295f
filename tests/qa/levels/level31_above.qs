# Held a little above the flowers, the cloud rains too: it settles right over the bed and the
# drops land on the flowers. High up in the sky it does nothing.
open-level 31
wait 0.1
expect scene Level31
drag cloud 540 1400 0.5
wait 0.3
expect hidden drops[0]
expect markers correct 0
drag cloud 540 1000 0.5
expect shown drops[0]
wait 0.4
expect position cloud 540 990 2
wait 0.7
expect markers correct 1
wait 3.2
expect scene NextLevel
