# Outside tester: a tilt held from the start is no shake; a shake opens the bottle, the cap flies
# off and the marker comes 2 s later.
open-level 25
wait 0.1
expect scene Level25
accel 0 -1 0
wait 0.5
shake
expect sprite bottle lv25_bottle_open
wait 1.9
expect markers correct 0
wait 0.2
expect markers correct 1
wait 3.2
expect scene NextLevel
