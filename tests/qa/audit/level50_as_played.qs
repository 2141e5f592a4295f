# Outside tester: one letter replaces the other; A is wrong, G is right.
open-level 50
wait 0.1
expect scene Level50
expect text inputField ""
tap buttons[0]
expect text inputField "A"
tap submit
expect markers wrong 1
tap buttons[2]
tap buttons[6]
expect text inputField "G"
tap clear
expect text inputField ""
tap buttons[6]
tap submit
expect markers correct 1
expect not-interactable submit
wait 3.2
expect scene NextLevel
