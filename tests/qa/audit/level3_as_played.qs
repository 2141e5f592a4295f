# Outside tester: the counter starts at 0 and minus stops there; 9 is wrong; 8 fades in the
# explanation over 1 s and only then the correct marker comes.
open-level 3
wait 0.1
expect scene Level3
expect text inputField "0"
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
expect text inputField "9"
tap submitButton
expect markers wrong 1
expect hidden explainStuff
tap minusButton
expect text inputField "8"
tap submitButton
expect not-interactable submitButton
expect shown explainStuff
wait 0.5
expect markers correct 0
wait 0.6
expect markers correct 1
wait 3.2
expect scene NextLevel
