# After the fourth level the rate prompt comes; three stars (chosen after five) open no store page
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
tap stars[4]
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
