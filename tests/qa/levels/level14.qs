# Curiosity killed the cat.
open-level 14
wait 0.1
expect scene Level14
drag curiosity cat 0.6
expect sprite cat lvdrop_dead_cat
expect markers correct 1
wait 3.2
expect scene NextLevel
