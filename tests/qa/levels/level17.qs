# The round donut after the 10 makes 100.
open-level 17
wait 0.1
expect scene Level17
expect shown stuff
drag donut stuff 0.6
expect hidden stuff
expect markers correct 1
wait 3.2
expect scene NextLevel
