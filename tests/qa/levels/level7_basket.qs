# Each falling apple caught drops into the basket on the grass with a plop, so the five are seen
# together there at the end, and the basket bounces with the tick. Same seeded apples as the
# walkthrough.
open-level 7
wait 0.1
expect hidden basket/basketApples[0]
wait 1.1
tap fallingApple1
expect shown basket/basketApples[0]
expect hidden basket/basketApples[1]
wait 0.52
# the first one has landed in the basket with a plop
expect sound plop
tap fallingApple2
wait 2.22
tap fallingApple3
wait 0.82
tap fallingApple4
expect shown basket/basketApples[3]
expect hidden basket/basketApples[4]
wait 0.92
tap fallingApple5
expect markers correct 1
wait 0.6
expect shown basket/basketApples[4]
expect position basket/basketApples[4] 575 465 2
expect animation basket Full
# a rising apple caught after the end takes nothing out of the basket
wait 0.27
tap risingApple3
expect shown basket/basketApples[4]
