# One finger only drags the truck: it never changes size and stops at the tunnel with a cross.
open-level 29
wait 0.1
expect scene Level29
press 0 truck
move 0 200 560
wait 0.2
expect scale truck 1 1
expect markers wrong 1
expect markers correct 0
release 0
expect scene Level29
