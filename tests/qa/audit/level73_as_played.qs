# Outside tester: a repeated tap counts once; the wrong order fails only at the sixth tap; 5..0 wins.
open-level 73
wait 0.1
expect scene Level73
tap buttons[0]
expect shown numbers[0]
tap buttons[0]
expect hidden numbers[1]
tap buttons[1]
tap buttons[2]
tap buttons[3]
tap buttons[4]
expect markers wrong 0
tap buttons[5]
expect markers wrong 1
expect hidden numbers[0]
tap buttons[5]
tap buttons[4]
tap buttons[3]
tap buttons[2]
tap buttons[1]
tap buttons[0]
expect markers correct 1
expect shown numbers[5]
wait 3.2
expect scene NextLevel
