# A wrong number shows a cross at the entry, keeps the entry and the level goes on.
open-level 21
wait 0.1
expect scene Level21
tap numpadButtons[1]
tap numpadButtons[0]
tap okButton
expect markers wrong 1
expect text inputField "10"
expect interactable okButton
wait 1.2
expect markers wrong 0
expect scene Level21
tap clearButton
expect text inputField ""
tap numpadButtons[6]
tap okButton
expect markers correct 1
wait 3.2
expect scene NextLevel
