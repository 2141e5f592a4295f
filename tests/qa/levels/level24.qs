# Half of 70 is the trap; the gap of three years stays.
open-level 24
wait 0.1
expect scene Level24
tap numpadButtons[6]
tap numpadButtons[7]
expect text inputField "67"
tap okButton
expect markers correct 1
expect not-interactable okButton
wait 3.2
expect scene NextLevel
