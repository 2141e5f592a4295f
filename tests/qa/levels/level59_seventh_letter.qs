# The answer box takes six letters; a seventh is refused, though its key still clicks.
open-level 59
wait 0.1
expect scene Level59
tap buttons[2]
tap buttons[0]
tap buttons[19]
tap buttons[2]
tap buttons[0]
tap buttons[19]
expect text inputField "CATCAT"
expect sound buttonClick
tap buttons[25]
expect text inputField "CATCAT"
expect sound buttonClick
tap clear
expect text inputField ""
tap buttons[2]
tap buttons[0]
tap buttons[19]
tap submit
expect markers correct 1
wait 3.2
expect scene NextLevel
