# The desktop way: a finger pinned on the road (Shift) and the truck dragged towards it shrinks it.
open-level 29
wait 0.1
expect scene Level29
press 1 400 560
press 0 truck
move 0 520 560
expect scale truck 0.4 0.4 0.01
release 1
move 0 300 560
wait 0.2
expect markers correct 1
release 0
wait 3.2
expect scene NextLevel
