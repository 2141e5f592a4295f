# 17 - 8 = 9 is the trap: a cross, the count stays, minus stops at zero.
open-level 3
wait 0.1
expect scene Level3
tap minusButton
expect text inputField "0"
tap plusButton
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
expect text inputField "9"
expect hidden explainStuff
expect interactable submitButton
wait 1.2
expect markers wrong 0
expect scene Level3
tap minusButton
tap submitButton
wait 1.2
expect markers correct 1
wait 3.2
expect scene NextLevel
