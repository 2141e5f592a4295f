# Outside tester: turning the phone over (a 2 g change of gravity, slowly) is not a shake.
open-level 40
wait 0.1
accel 0 -1 0
wait 0.5
accel 0 0 -1
wait 0.5
accel 0 1 0
wait 0.5
expect hidden btn
expect markers correct 0
