# X / Y = (12 / 2) - 2 = 4: the 8 and the 2 on the desk, dragged onto X and Y, make 8 / 2.
open-level 72
wait 0.1
expect scene Level72
expect text q "X / Y = (12 / 2) - 2"
drag _8 slotX 0.6
expect hidden _8
expect text q "8 / Y = (12 / 2) - 2"
drag _2 slotY 0.6
expect hidden _2
expect text q "8 / 2 = (12 / 2) - 2"
wait 1.3
expect markers correct 0
wait 0.3
expect markers correct 1
expect animation q cheer
wait 3.2
expect scene NextLevel
