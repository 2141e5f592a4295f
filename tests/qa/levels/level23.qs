# The red apple in the empty top socket is the red light.
open-level 23
wait 0.1
expect scene Level23
drag apple redLamp 0.6
expect markers correct 1
press apple
move 790 700
move redLamp
release
expect markers correct 1
wait 3.2
expect scene NextLevel
