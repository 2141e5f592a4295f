# A shake opens the fizzy bottle: the cap flies off the top and the level passes two seconds later.
open-level 25
wait 0.1
expect scene Level25
expect sprite bottle lv25_bottle
expect position kapak 540 1026
shake
expect sprite bottle lv25_bottle_open
expect sound pop
wait 1.0
expect markers correct 0
wait 1.1
expect markers correct 1
shake
wait 0.5
expect markers correct 1
wait 3.2
expect scene NextLevel
