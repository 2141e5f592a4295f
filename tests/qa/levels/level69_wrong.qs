# Six takes that are not the six: no cross before the sixth, then one cross and every stick is
# back. Five right ones and a wrong sixth reset the same way.
open-level 69
wait 0.1
expect scene Level69
tap sticks[0]
tap sticks[1]
tap sticks[2]
tap sticks[3]
tap sticks[4]
expect markers wrong 0
expect hidden sticks[0]
tap sticks[5]
expect markers wrong 1
expect shown sticks[0]
expect shown sticks[5]
wait 1.2
tap sticks[1]
tap sticks[2]
tap sticks[4]
tap sticks[9]
tap sticks[10]
tap sticks[14]
expect markers wrong 1
expect shown sticks[1]
expect shown sticks[14]
wait 1.2
tap sticks[1]
tap sticks[2]
tap sticks[4]
tap sticks[9]
tap sticks[10]
tap sticks[11]
expect markers correct 1
wait 3.2
expect scene NextLevel
