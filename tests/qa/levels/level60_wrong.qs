# Before the dig the mound covers the bone, so it cannot be picked up; the shovel on the dog
# does nothing and slides back to its place after every use.
open-level 60
wait 0.1
expect scene Level60
drag bump dog 0.6
expect shown dog
expect hidden dog2
drag shovel dog 0.6
wait 0.4
expect position shovel 930 420
expect shown bump
expect shown dog
drag shovel bump 0.6
expect shown hole
wait 0.4
expect position shovel 930 420
expect markers correct 0
drag bone dog 0.6
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
