# A rising apple caught first is wrong, with a cross and its sound, and asks for one more: six
# falling catches are then needed.
open-level 7
wait 0.1
expect scene Level7
wait 1.7
expect shown risingApple1/trail
tap risingApple1
expect text questionTextField "Catch 6 Falling Apples."
expect markers wrong 1
expect sound wrongAnswer
wait 0.37
tap fallingApple2
expect text questionTextField "Catch 5 Falling Apples."
wait 1.77
tap fallingApple3
wait 0.82
tap fallingApple4
wait 0.92
tap fallingApple5
expect text questionTextField "Catch 2 Falling Apples."
wait 7.47
tap fallingApple6
expect text questionTextField "Catch 1 Falling Apple."
expect markers correct 0
expect markers wrong 0
wait 0.47
tap fallingApple7
expect text questionTextField "Catch 0 Falling Apples."
expect markers correct 1
wait 3.2
expect scene NextLevel
