# Outside tester: 0 1 5 is wrong; clear and 1 5 wins.
open-level 9
wait 0.1
expect scene Level9
tap numpadButtons[0]
tap numpadButtons[1]
tap numpadButtons[5]
tap okButton
expect markers wrong 1
expect text inputField "015"
tap clearButton
tap numpadButtons[1]
tap numpadButtons[5]
tap okButton
expect not-interactable okButton
expect markers correct 1
wait 3.2
expect scene NextLevel
