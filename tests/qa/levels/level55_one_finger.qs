# One finger alone cannot move a half: the cookie stays whole and the kids stay cross, and the
# half shrugs when let go.
open-level 55
wait 0.1
expect scene Level55
press 0 leftBtn
move 0 leftKid
expect position left 430 960
release 0
expect log Left released
expect sound nope
press 1 rightBtn
move 1 rightKid
expect position right 650 960
release 1
expect sound nope
wait 1.2
expect markers correct 0
expect shown angerFX
expect scene Level55
