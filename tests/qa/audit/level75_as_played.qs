# Outside tester: zombies stand still until the man is dragged; he is dragged to safePlace.
open-level 75
wait 0.1
expect scene Level75
wait 1
drag guy safePlace 0.6
expect markers correct 1
wait 3.2
expect scene NextLevel
