# Fish bite worms, not apples: the worm from the grass on the empty hook brings the fish.
open-level 77
wait 0.1
expect scene Level77
drag kurt oltaOff 0.6
expect hidden kurt
expect shown oltaOn
expect markers correct 0
wait 2.1
expect sprite guy s2drop_guy_happy
expect markers correct 1
expect animation fish cheer
wait 3.2
expect scene NextLevel
