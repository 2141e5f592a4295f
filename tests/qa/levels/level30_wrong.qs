# Tapping the bright room (the lamp has no switch) is wrong; the other orientations keep it bright.
open-level 30
wait 0.1
expect scene Level30
tap a
expect markers wrong 1
tap a
expect markers wrong 2
orient 2
wait 0.3
orient 3
wait 0.3
orient 4
wait 0.3
orient 5
wait 0.5
expect sprite a lv32_room_bright
expect markers correct 0
wait 0.5
expect markers wrong 0
orient 6
wait 1.6
expect markers correct 1
wait 3.2
expect scene NextLevel
orient 1
