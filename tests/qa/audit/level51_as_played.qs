# Outside tester: the answer dropped on the question text itself wins.
open-level 51
wait 0.1
expect scene Level51
drag answer question 0.5
expect markers correct 1
drag answer question 0.5
expect markers correct 1
wait 3.2
expect scene NextLevel
