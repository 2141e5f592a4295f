# Outside tester: a is wrong until the phone lies face down; then it turns dark, no longer gives a
# wrong marker, and the marker comes 1.5 s later.
open-level 30
wait 0.1
expect scene Level30
tap a
expect markers wrong 1
wait 1.5
orient 3
orient 6
wait 0.1
expect sprite a lv32_room_dark
tap a
expect markers wrong 0
wait 1.3
expect markers correct 0
wait 0.3
expect markers correct 1
wait 3.2
expect scene NextLevel
