# Left to right is wrong, and so is six of the seven: the order shows again and the badges clear.
open-level 39
wait 0.1
expect scene Level39
tap buttons[0]
tap buttons[1]
tap buttons[2]
tap buttons[3]
tap buttons[4]
tap buttons[5]
tap buttons[6]
tap submit
expect markers wrong 1
expect text question "Tap them in order: 1, 49, 80, 5, 7, 11, 101"
expect hidden numbers[0]
wait 1.2
tap buttons[4]
expect text question "Tap them in order"
expect shown numbers[0]
tap buttons[0]
tap buttons[1]
tap buttons[5]
tap buttons[3]
tap buttons[2]
tap submit
expect markers wrong 1
wait 1.2
tap submit
expect markers wrong 1
wait 1.2
expect scene Level39
tap buttons[4]
tap buttons[0]
tap buttons[1]
tap buttons[5]
tap buttons[3]
tap buttons[2]
tap buttons[6]
tap submit
expect markers correct 1
wait 3.2
expect scene NextLevel
