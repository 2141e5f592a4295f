# Holding the man still while the zombies close in: the first one to touch him gives a cross and
# everyone is back at the start at once.
open-level 75
wait 0.1
expect scene Level75
press guy
wait 0.5
expect markers wrong 0
wait 0.5
expect markers wrong 1
expect position guy 210 400 1
expect position zombies[0] 210 830 1
expect position zombies[1] 620 320 1
expect position zombies[2] 870 680 1
release
# The chase is over until the next drag.
wait 1
expect position zombies[0] 210 830 1
expect markers correct 0
