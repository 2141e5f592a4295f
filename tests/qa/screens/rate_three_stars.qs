# After the fourth level the rate prompt comes; submit needs a star first; three stars (chosen after five) open no store page
# (the unit tests check that no URL opens), the tick shows
# and the fifth level follows.
open-level 3
wait 0.2
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap submitButton
wait 5
expect scene NextLevel
tap nextButton
wait 0.2
expect scene LevelRate
expect sprite stars[0] star_empty
# No rating without a star: submit waits for the first one.
expect not-interactable submitButton
tap submitButton
expect markers correct 0
tap stars[4]
expect interactable submitButton
expect sprite stars[4] star
tap stars[2]
expect sprite stars[2] star
expect sprite stars[3] star_empty
expect sprite stars[4] star_empty
tap submitButton
expect not-interactable submitButton
expect markers correct 1
expect shown thanksText
wait 4
expect scene Level4
