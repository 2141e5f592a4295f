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
# While the tick is up the still tells it: the drink fountains out of the open neck and sprays,
# and the cap that flew off has come down beside the bottle with a clunk.
expect animation fountain cheer
expect scale fountain 1 1 0.1
expect animation sprayLeft cheer
expect animation capLanded cheer
expect sound clunk
expect animation kapak gone
wait 3.2
expect scene NextLevel
