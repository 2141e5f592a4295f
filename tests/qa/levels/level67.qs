# Three questions: the red paint, the yellow paint, then the word "red" (painted green).
open-level 67
wait 0.1
expect scene Level67
expect text questionField "Pick the red color!"
expect shown stages[0]
expect hidden stages[1]
expect hidden stages[2]
tap buttons[0]
expect sound buttonClick
expect text questionField "Pick the yellow!"
expect hidden stages[0]
expect shown stages[1]
tap buttons[5]
expect text questionField "Pick the 'red'!"
expect hidden stages[1]
expect shown stages[2]
tap buttons[6]
expect markers correct 1
expect animation buttons[6] cheer
expect not-interactable buttons[6]
expect not-interactable buttons[7]
expect not-interactable buttons[8]
# The other two paints step back: the picked word stands alone with the tick above it.
expect hidden buttons[7]
expect hidden buttons[8]
expect shown buttons[6]
wait 3.2
expect scene NextLevel
