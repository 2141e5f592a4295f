# Tapping things in the room answers with a shrug, so a player can tell a live room from a dead
# screen; none of them is the answer, and they still shrug once the room is pinched small.
open-level 46
wait 0.1
tap teddy
expect sound nope
tap bed
expect sound nope
expect markers wrong 0
press 0 240 960
press 1 840 960
move 0 500 960
move 1 580 960
release 0
release 1
expect no-sound
tap chair
expect sound nope
expect markers correct 0
