# Fish bite worms, not apples: the worm from the grass on the empty hook brings the fish, which is
# then reeled up out of the water to hang under the rod.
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
wait 1.2
expect position fish 625 790 2
expect position oltaOn 625 790 2
wait 2.0
expect scene NextLevel
