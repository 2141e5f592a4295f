# All but 8 sheep run away: submitting 8 fades the explanation in over a second, then the tick.
open-level 3
wait 0.1
expect scene Level3
expect text inputField "0"
expect hidden explainStuff
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
tap plusButton
expect text inputField "8"
tap submitButton
expect shown explainStuff
expect not-interactable submitButton
wait 0.5
expect markers correct 0
wait 0.6
expect markers correct 1
wait 3.2
expect scene NextLevel
