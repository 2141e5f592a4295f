# Outside tester: the 2 on the slot of Y first, then the 8 on the slot of X completes the sum.
open-level 72
wait 0.1
expect scene Level72
drag _8 slotY 0.4
expect shown _8
drag _2 slotY 0.4
expect hidden _2
expect text q "X / 2 = (12 / 2) - 2"
drag _8 slotX 0.4
expect hidden _8
expect text q "8 / 2 = (12 / 2) - 2"
wait 1.6
expect markers correct 1
wait 3.2
expect scene NextLevel
