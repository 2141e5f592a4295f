# Face down the screen goes dark and he falls asleep; a tap on the room is no longer wrong.
open-level 30
wait 0.1
expect scene Level30
expect sprite a lv32_room_bright
orient 6
wait 0.1
expect sprite a lv32_room_dark
tap a
expect markers wrong 0
wait 1.5
expect markers correct 1
tap a
expect markers wrong 0
wait 3.2
expect scene NextLevel
orient 1
