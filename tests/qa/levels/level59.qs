# TAC read from right to left is CAT.
open-level 59
wait 0.1
expect scene Level59
tap buttons[2]
tap buttons[0]
tap buttons[19]
expect text inputField "CAT"
expect sound buttonClick
tap submit
expect markers correct 1
expect animation pictures[0] cheer
expect not-interactable submit
# The word turns round on its card: TAC now reads CAT.
wait 0.5
expect text word/label "CAT"
expect sound meow
wait 3.2
expect scene NextLevel
