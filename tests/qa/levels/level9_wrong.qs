# A wrong number shows a cross at the entry, keeps the entry and the level goes on.
open-level 9
wait 0.1
expect scene Level9
tap numpadButtons[0]
tap numpadButtons[1]
tap numpadButtons[5]
tap okButton
expect markers wrong 1
expect text inputField "015"
expect interactable okButton
wait 1.2
expect markers wrong 0
expect scene Level9
tap clearButton
expect text inputField ""
tap numpadButtons[1]
tap numpadButtons[5]
tap okButton
expect not-interactable okButton
expect markers correct 1
wait 3.2
expect scene NextLevel
