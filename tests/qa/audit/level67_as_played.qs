# Outside tester: 0 then 4 starts over with a 0.5-s marker; 0, 5, 6 passes.
open-level 67
wait 0.1
expect scene Level67
expect text questionField "Pick the red color!"
tap buttons[0]
expect text questionField "Pick the yellow!"
expect hidden stages[0]
expect shown stages[1]
tap buttons[4]
expect markers wrong 1
expect text questionField "Pick the red color!"
expect shown stages[0]
expect hidden stages[1]
wait 0.6
expect markers wrong 0
tap buttons[0]
tap buttons[5]
expect text questionField "Pick the 'red'!"
expect shown stages[2]
tap buttons[6]
expect markers correct 1
expect not-interactable buttons[7]
wait 3.2
expect scene NextLevel
