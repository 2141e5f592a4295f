# The question mark carried back does not stay where it was let go, on top of the words: it takes
# the question's size and stands right after its last word, in both languages.
open-level 51
wait 0.1
drag answer question 0.8
expect markers correct 1
wait 0.5
expect position answer 1040 1480 3
expect scale answer 0.39 0.39 0.02
language tr
open-level 51
wait 0.1
drag answer question 0.8
wait 0.5
expect position answer 941 1480 3
