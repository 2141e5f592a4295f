# Curiosity killed the cat.
open-level 14
wait 0.1
expect scene Level14
drag curiosity cat 0.6
expect sprite cat lvdrop_dead_cat
expect markers correct 1
# the "?" does not stay across the frame: it ends carved on the tombstone
wait 0.5
expect position curiosity 556 1104 2
expect scale curiosity 0.55 0.55 0.01
# the cat has lives to spare, and says how many; its ghost goes "whooo"
expect animation panel/lives Show
expect text panel/lives/count "8 lives left"
expect sound whoo
wait 2.7
expect scene NextLevel
