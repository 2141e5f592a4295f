# Two fingers that come down on one point leave the room as it is until they part; from there
# the pinch is measured and never leaves 0.3 .. 1.
open-level 46
wait 0.1
expect scene Level46
press 0 540 900
press 1 540 900
move 1 540 901
expect scale items 1 1
move 1 940 900
expect scale items 1 1
move 1 541 900
expect scale items 0.3 0.3
move 1 1060 900
expect scale items 1 1
release 1
release 0
expect scale items 1 1
