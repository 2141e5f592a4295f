# Lifting one finger freezes the size; putting it down again starts a new pinch from that size,
# and one finger alone never changes it.
open-level 46
wait 0.1
expect scene Level46
press 0 140 960
press 1 940 960
move 1 540 960
expect scale items 0.5 0.5
release 1
move 0 540 700
expect scale items 0.5 0.5
press 1 540 1100
move 1 540 1300
expect scale items 0.75 0.75
release 1
release 0
wait 0.2
expect scale items 0.75 0.75
expect markers correct 0
