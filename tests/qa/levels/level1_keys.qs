# On a desktop the number keys type on the pad and Enter presses OK, as taps on the keys would.
open-level 1
wait 0.1
type 7
expect text inputField "7"
tap clearButton
type 40
expect text inputField "40"
type enter
wait 0.1
expect shown level/correctIconPrefab
expect not-interactable okButton
