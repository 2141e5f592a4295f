# Outside tester: the question, named after its field, starts at 5 and counts the falling apples
# down. The apples carry names of their own (fallingApple1, risingApple1, ...): seed 1.
open-level 7
wait 0.1
expect scene Level7
expect text questionTextField "Catch 5 Falling Apples."
wait 1.1
tap fallingApple1
expect text questionTextField "Catch 4 Falling Apples."
wait 0.52
tap fallingApple2
wait 2.22
tap fallingApple3
wait 0.82
tap fallingApple4
expect text questionTextField "Catch 1 Falling Apple."
wait 0.92
tap fallingApple5
expect text questionTextField "Catch 0 Falling Apples."
expect markers correct 1
expect markers wrong 0
wait 3.2
expect scene NextLevel
