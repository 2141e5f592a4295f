# "Pick the 'red'!" asks for the word, not the paint: the red-painted button is wrong and sends the
# player back to the first question.
open-level 67
wait 0.1
expect scene Level67
tap buttons[0]
tap buttons[5]
expect text questionField "Pick the 'red'!"
tap buttons[7]
expect markers wrong 1
expect markers correct 0
expect text questionField "Pick the red color!"
expect shown stages[0]
expect hidden stages[2]
wait 0.6
tap buttons[0]
tap buttons[5]
tap buttons[6]
expect markers correct 1
wait 3.2
expect scene NextLevel
