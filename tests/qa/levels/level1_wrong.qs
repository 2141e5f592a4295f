# 17.5 is the halving trap: a cross for a second, the entry stays, the level goes on.
open-level 1
wait 0.1
expect scene Level1
tap numpadButtons[1]
tap numpadButtons[7]
tap numpadButtons[5]
tap okButton
wait 0.1
expect shown level/wrongIconPrefab
expect text inputField "175"
expect interactable okButton
wait 1.2
expect gone level/wrongIconPrefab
expect scene Level1
tap clearButton
expect text inputField ""
tap numpadButtons[4]
tap numpadButtons[0]
tap okButton
wait 1.2
expect scene NextLevel
