# One quick drag (1 s) takes the man to the house before the zombies, which only move while he is
# dragged, can close in. Safe, he goes in at the door, getting smaller, and is gone.
open-level 75
wait 0.1
expect scene Level75
drag guy safePlace 1
expect markers correct 1
expect animation safePlace cheer
expect markers wrong 0
wait 0.5
expect position guy 840 1108 2
expect scale guy -0.45 0.45 0.01
# The door locks behind him, he looks out of the window, and the zombies are left wondering.
expect sound doorShut
wait 0.6
expect scale safePlace/lock 1 1 0.01
expect scale safePlace/relief 1 1 0.01
expect scale zombies[0]/lost 1 1 0.01
expect scale zombies[2]/lost 1 1 0.01
wait 2.1
expect scene NextLevel
