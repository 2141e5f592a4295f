# One finger alone cannot move a half: the cookie stays whole and the kids stay cross.
open-level 55
wait 0.1
expect scene Level55
press 0 leftBtn
move 0 leftKid
expect position left 430 960
release 0
expect log Left released
press 1 rightBtn
move 1 rightKid
expect position right 650 960
release 1
wait 1.2
expect markers correct 0
expect shown angerFX
expect scene Level55
