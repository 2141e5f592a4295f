# The round donut after the 10 makes 100: let go or not, it settles in the slot.
open-level 17
wait 0.1
expect scene Level17
expect shown stuff
drag donut 700 990 0.6
expect hidden stuff
expect markers correct 1
wait 0.3
expect position donut 770 1090 2
wait 2.9
expect scene NextLevel
