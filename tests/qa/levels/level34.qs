# Fish cannot drown and cannot leave the tank: still 10. Plus ten times shows 10.
open-level 34
wait 0.1
expect scene Level34
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
expect text inputField "10"
tap submitButton
expect markers correct 1
expect not-interactable submitButton
wait 3.2
expect scene NextLevel
