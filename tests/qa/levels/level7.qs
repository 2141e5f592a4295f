# Five falling apples caught: the question counts down to 0 and the level passes. The apples come
# from the seeded random source, so these times hold for a fresh run (seed 1).
open-level 7
wait 0.1
expect scene Level7
expect text questionTextField "Catch 5 Falling Apples."
wait 1.1
tap fallingApple1
expect text questionTextField "Catch 4 Falling Apples."
expect gone fallingApple1
wait 0.52
tap fallingApple2
expect text questionTextField "Catch 3 Falling Apples."
wait 2.22
tap fallingApple3
expect text questionTextField "Catch 2 Falling Apples."
wait 0.82
tap fallingApple4
expect text questionTextField "Catch 1 Falling Apple."
expect markers correct 0
wait 0.92
tap fallingApple5
expect text questionTextField "Catch 0 Falling Apples."
expect markers correct 1
expect markers wrong 0
# Caught after the end, an apple goes away and the count stays.
wait 0.47
tap risingApple3
expect text questionTextField "Catch 0 Falling Apples."
expect markers correct 1
wait 3.2
expect scene NextLevel
