# Outside tester: six wrong sticks reset all fifteen with one marker; 1, 2, 4, 9, 10, 11 pass.
open-level 69
wait 0.1
expect scene Level69
tap sticks[0]
tap sticks[3]
tap sticks[5]
tap sticks[6]
tap sticks[7]
expect hidden sticks[0]
tap sticks[8]
expect markers wrong 1
expect shown sticks[0]
expect shown sticks[8]
tap sticks[11]
tap sticks[10]
tap sticks[9]
tap sticks[4]
tap sticks[2]
tap sticks[1]
expect markers correct 1
expect not-interactable sticks[0]
wait 3.2
expect scene NextLevel
