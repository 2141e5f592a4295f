# With the tick the eight sheep that stayed hop where they stand, one after another, with a bleat.
open-level 3
wait 0.1
repeat 8
tap plusButton
end
tap submitButton
wait 1.2
expect markers correct 1
expect animation explainStuff/stayed[0] Solved
wait 0.6
expect sound baa
expect animation explainStuff/stayed[7] Solved
