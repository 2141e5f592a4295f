# A countdown runs from the biggest number: 6, 5, 4, 3, 2, 1 (key n is buttons[n - 1]).
open-level 73
wait 0.1
expect scene Level73
expect hidden numbers[0]
tap buttons[5]
expect shown numbers[0]
tap buttons[4]
tap buttons[3]
tap buttons[2]
tap buttons[1]
expect markers correct 0
tap buttons[0]
expect shown numbers[5]
expect markers correct 1
expect animation rocket Liftoff
expect animation smoke Liftoff
wait 0.4
expect sound liftoff
# It climbs beside the question, not across it, and is gone past the top.
expect position rocket 862 1247 8
wait 0.3
expect position rocket 889 1432 12
wait 0.9
expect position rocket 1010 2260 2
wait 1.6
expect scene NextLevel
