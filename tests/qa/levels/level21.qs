# Five brothers share one sister: six children, not ten.
open-level 21
wait 0.1
expect scene Level21
tap numpadButtons[6]
expect text inputField "6"
tap okButton
expect markers correct 1
expect not-interactable okButton
wait 3.2
expect scene NextLevel
