# Outside tester: 5 is wrong; six digits keep five; 6 wins.
open-level 21
wait 0.1
expect scene Level21
tap numpadButtons[5]
tap okButton
expect markers wrong 1
tap numpadButtons[1]
tap numpadButtons[1]
tap numpadButtons[1]
tap numpadButtons[1]
tap numpadButtons[1]
expect text inputField "51111"
tap clearButton
expect text inputField ""
tap numpadButtons[6]
tap okButton
expect not-interactable okButton
expect markers correct 1
wait 3.2
expect scene NextLevel
