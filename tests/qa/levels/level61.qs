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
# Over the dial a note tells the turn in small while the tick is up: a 9, the turning arrows,
# and the same 9 turning on its head with a swish.
wait 0.6
expect animation flipNote cheer
expect scale flipNote 1 1 0.01
expect text flipNote/turned "9"
expect animation flipNote/turned cheer
expect sound swish
wait 2.6
expect scene NextLevel
