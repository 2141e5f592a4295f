# 3 + 3 × 3 + 3 is 15; 21 (left to right) is the trap.
open-level 9
wait 0.1
expect scene Level9
tap numpadButtons[1]
tap numpadButtons[5]
expect text inputField "15"
tap okButton
expect markers correct 1
expect not-interactable okButton
wait 3.2
expect scene NextLevel
