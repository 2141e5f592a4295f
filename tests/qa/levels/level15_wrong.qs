# 8th is the trap: a cross, the count stays and the level goes on.
open-level 15
wait 0.1
expect scene Level15
# below zero there is nothing: minus at 0 shrugs
tap minusButton
expect text inputField "0"
expect sound nope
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
expect text inputField "8"
wait 1.2
expect markers wrong 0
expect scene Level15
tap plusButton
tap submitButton
expect markers correct 1
wait 3.2
expect scene NextLevel
