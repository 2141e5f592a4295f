# Outside tester: the shovel on the mound digs the hole; the bone to the dog makes dog and kid happy.
open-level 60
wait 0.1
expect scene Level60
expect hidden hole
drag shovel bump 0.5
expect shown hole
expect hidden bump
wait 0.5
drag bone dog 0.5
expect hidden dog
expect shown dog2
expect hidden kid
expect shown kidSmile
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
