# A slow drag (3 s) towards the house is caught on the way: the man is back at the start, not home.
open-level 75
wait 0.1
expect scene Level75
drag guy safePlace 3
expect markers correct 0
expect position guy 210 400 1
expect position zombies[0] 210 830 1
wait 3.5
expect scene Level75
