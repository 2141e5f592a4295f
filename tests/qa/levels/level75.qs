# One quick drag (1 s) takes the man to the house before the zombies, which only move while he is
# dragged, can close in.
open-level 75
wait 0.1
expect scene Level75
drag guy safePlace 1
expect markers correct 1
expect markers wrong 0
wait 3.2
expect scene NextLevel
