# The same six sticks in another order pass as well: only which sticks are gone counts.
open-level 69
wait 0.1
expect scene Level69
tap sticks[11]
tap sticks[4]
tap sticks[1]
tap sticks[10]
tap sticks[2]
tap sticks[9]
expect markers correct 1
wait 3.2
expect scene NextLevel
