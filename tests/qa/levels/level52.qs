# The light bulb from the floor screwed into the empty socket: the room lightens over 3 s, and
# there is the cat.
open-level 52
wait 0.1
expect scene Level52
drag lamp light 0.8
expect shown black
wait 3.1
expect hidden black
expect markers correct 1
wait 3.2
expect scene NextLevel
