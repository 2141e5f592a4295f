# Outside tester: CATS fails, a seventh letter is refused, CAT passes.
open-level 59
wait 0.1
expect scene Level59
tap buttons[2]
tap buttons[0]
tap buttons[19]
tap buttons[18]
expect text inputField "CATS"
tap submit
expect markers wrong 1
tap buttons[0]
tap buttons[0]
tap buttons[0]
expect text inputField "CATSAA"
tap clear
expect text inputField ""
tap buttons[2]
tap buttons[0]
tap buttons[19]
tap submit
expect markers correct 1
expect not-interactable submit
wait 3.2
expect scene NextLevel
