# A wrong number shows a cross at the entry, keeps the entry and the level goes on.
open-level 24
wait 0.1
expect scene Level24
tap numpadButtons[3]
tap numpadButtons[5]
tap okButton
expect markers wrong 1
expect text inputField "35"
expect interactable okButton
wait 1.2
expect markers wrong 0
expect scene Level24
tap clearButton
expect text inputField ""
tap numpadButtons[6]
tap numpadButtons[7]
tap okButton
expect markers correct 1
wait 3.2
expect scene NextLevel
