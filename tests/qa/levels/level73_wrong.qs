# Counting up, 1 to 6, is wrong: the cross comes only with the sixth tap, then the badges clear
# and a new countdown can start.
open-level 73
wait 0.1
expect scene Level73
tap buttons[0]
tap buttons[1]
tap buttons[2]
tap buttons[3]
tap buttons[4]
expect markers wrong 0
expect shown numbers[4]
tap buttons[5]
expect markers wrong 1
expect hidden numbers[0]
expect hidden numbers[5]
wait 1.2
tap buttons[5]
tap buttons[4]
tap buttons[3]
tap buttons[2]
tap buttons[0]
tap buttons[1]
expect markers wrong 1
wait 1.2
tap buttons[5]
tap buttons[4]
tap buttons[3]
tap buttons[2]
tap buttons[1]
tap buttons[0]
expect markers correct 1
wait 3.2
expect scene NextLevel
