# The 2 placed first shows X / 2; the 8 dropped on Y or the 2 on X does nothing and slides back to
# the desk; then the 8 on X completes the equation.
open-level 72
wait 0.1
expect scene Level72
drag _2 slotX 0.6
wait 0.4
expect shown _2
expect text q "X / Y = (12 / 2) - 2"
expect position _2 290 660 2
drag _8 slotY 0.6
wait 0.4
expect shown _8
expect text q "X / Y = (12 / 2) - 2"
expect position _8 770 630 2
drag _2 slotY 0.6
expect hidden _2
expect text q "X / 2 = (12 / 2) - 2"
drag _8 800 1000 0.4
wait 0.4
expect shown _8
expect text q "X / 2 = (12 / 2) - 2"
drag _8 slotX 0.6
expect text q "8 / 2 = (12 / 2) - 2"
wait 1.6
expect markers correct 1
wait 3.2
expect scene NextLevel
