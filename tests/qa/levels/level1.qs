# Divide 15 by half and add 10: typing 40 and OK passes after the tick's second.
open-level 1
wait 0.1
expect scene Level1
expect text inputField ""
tap numpadButtons[4]
tap numpadButtons[0]
expect text inputField "40"
tap okButton
wait 0.1
expect shown level/correctIconPrefab
expect not-interactable okButton
wait 0.8
expect scene Level1
wait 0.3
expect scene NextLevel
