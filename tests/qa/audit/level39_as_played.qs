# Outside tester: a tap sets the question to "Tap them in order"; a wrong submit gives the order as a
# hint; 4, 0, 1, 5, 3, 2, 6 wins.
open-level 39
wait 0.1
expect scene Level39
tap buttons[0]
expect text question "Tap them in order"
expect shown numbers[0]
tap submit
expect hidden numbers[0]
expect markers wrong 1
expect text question "Tap them in order: 1, 49, 80, 5, 7, 11, 101"
tap buttons[4]
tap buttons[0]
tap buttons[1]
tap buttons[5]
tap buttons[3]
tap buttons[2]
tap buttons[6]
expect shown numbers[6]
tap submit
expect not-interactable submit
expect markers correct 1
wait 3.2
expect scene NextLevel
