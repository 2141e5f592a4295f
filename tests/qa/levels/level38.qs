# The fallen L goes back into the question, which then reads right.
open-level 38
wait 0.1
expect scene Level38
drag L q 0.6
expect text q "Complete the level please"
expect markers correct 0
wait 1.6
expect markers correct 1
wait 3.2
expect scene NextLevel
