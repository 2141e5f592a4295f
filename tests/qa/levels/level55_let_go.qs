# Both fingers down, only the left half reaches its kid, then that finger lets go: both halves
# jump back and the progress is lost. The right half first and then the left one succeeds.
open-level 55
wait 0.1
expect scene Level55
press 0 leftBtn
press 1 rightBtn
move 0 leftKid
expect log Left triggered
release 0
expect position left 430 960
expect position right 650 960
press 0 leftBtn
move 1 rightKid
wait 0.2
expect markers correct 0
expect shown angerFX
move 0 leftKid
expect hidden angerFX
wait 1.1
expect markers correct 1
release 1
release 0
wait 3.2
expect scene NextLevel
