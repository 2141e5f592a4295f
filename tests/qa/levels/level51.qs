# The cat's toy is the question's lost question mark; carried back up, it completes the question.
open-level 51
wait 0.1
expect scene Level51
drag answer question 0.8
expect markers correct 1
wait 3.2
expect scene NextLevel
