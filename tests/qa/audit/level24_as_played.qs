# Outside tester: 70 is wrong; 67 wins.
open-level 24
wait 0.1
expect scene Level24
tap numpadButtons[7]
tap numpadButtons[0]
tap okButton
expect markers wrong 1
tap clearButton
tap numpadButtons[6]
tap numpadButtons[7]
tap okButton
expect not-interactable okButton
expect markers correct 1
wait 3.2
expect scene NextLevel
