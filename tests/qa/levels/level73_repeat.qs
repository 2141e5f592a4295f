# A key tapped twice keeps its first place and gives no second badge; the countdown still works.
open-level 73
wait 0.1
expect scene Level73
tap buttons[5]
tap buttons[5]
expect shown numbers[0]
expect hidden numbers[1]
tap buttons[4]
tap buttons[4]
tap buttons[3]
tap buttons[2]
tap buttons[2]
tap buttons[1]
expect hidden numbers[5]
expect markers correct 0
tap buttons[0]
expect markers correct 1
wait 3.2
expect scene NextLevel
