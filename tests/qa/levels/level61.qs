# The 9 follows the finger round; pulled left and a little down it stands on its head as a 6.
open-level 61
wait 0.1
expect scene Level61
press nine
move 240 830
wait 0.1
release
expect markers correct 0
wait 1
expect markers correct 1
expect animation nine cheer
wait 3.2
expect scene NextLevel
