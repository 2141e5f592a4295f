# Outside tester: other objects on the cat do nothing; curiosity kills the cat (dead-cat sprite) and
# wins at panel.
open-level 14
wait 0.1
expect scene Level14
drag dog cat
drag knife cat
expect markers correct 0
drag curiosity cat
expect markers correct 1
expect sprite cat lvdrop_dead_cat
wait 3.2
expect scene NextLevel
