# Passing the runner in 9th place puts you in 9th place: 8 is wrong, 9 wins.
open-level 15
wait 0.1
expect scene Level15
expect text inputField "0"
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap submitButton
expect markers wrong 1
tap plusButton
expect text inputField "9"
tap submitButton
expect markers correct 1
# the cross of the 8, still fading, gives way to the tick at once
expect markers wrong 0
expect not-interactable submitButton
wait 3.2
expect scene NextLevel
