# CATS is not CAT, and TAC is the word as given: both are wrong and stay shown.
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
expect text inputField "CATS"
wait 1.2
tap clear
expect text inputField ""
tap buttons[19]
tap buttons[0]
tap buttons[2]
tap submit
expect markers wrong 1
wait 1.2
tap clear
tap buttons[2]
tap buttons[0]
tap buttons[19]
tap submit
expect markers correct 1
wait 3.2
expect scene NextLevel
