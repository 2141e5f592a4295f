# 9 is right: you run past the 9th runner and the "9" is yours, your star over it.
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
wait 0.8
expect position picture/runner[0] 430 1070 2
expect position picture/runner[1] 210 1070 2
expect position picture/you 430 1272 2
