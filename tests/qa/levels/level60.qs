# The dog buried his bone: the shovel opens the bumpy mound, and the bone goes back to the dog.
open-level 60
wait 0.1
expect scene Level60
expect hidden hole
drag shovel bump 0.6
expect shown hole
expect hidden bump
wait 0.3
drag bone dog 0.6
expect shown dog2
expect shown kidSmile
expect markers correct 0
wait 1.1
expect markers correct 1
expect animation dog2 cheer
wait 3.2
expect scene NextLevel
