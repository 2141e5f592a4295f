# C (Do itself) is wrong and stays shown; an empty answer is wrong too; G then passes.
open-level 50
wait 0.1
expect scene Level50
tap buttons[2]
tap submit
expect markers wrong 1
expect text inputField "C"
expect interactable submit
wait 1.2
tap clear
expect text inputField ""
tap submit
expect markers wrong 1
wait 1.2
tap buttons[6]
tap submit
expect markers correct 1
wait 3.2
expect scene NextLevel
