# 9 is right: you run past the 9th runner and the "9" is yours, your star over it; the runner
# you passed is 10th.
open-level 15
wait 0.1
repeat 8
tap plusButton
end
tap submitButton
wait 1
expect position picture/runner[0] 210 1070 2
tap plusButton
tap submitButton
# The tick stands off the track.
expect markers correct 1
expect in-view picture/runner[1]
expect in-view picture/runner[2]
# Within half a second the swap is over, and the runner passed wears the "10".
wait 0.5
expect animation picture/bibBehind Show
expect sound pop
expect position picture/runner[0] 430 1070 2
expect position picture/runner[1] 210 1070 2
expect position picture/you 430 1266 2
