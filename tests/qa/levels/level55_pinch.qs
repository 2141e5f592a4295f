# The desktop pinch (two fingers around the centre moving apart) lands on the two halves and
# pulls them to the kids.
open-level 55
wait 0.1
expect scene Level55
press 0 290 960
press 1 790 960
move 0 20 960
move 1 1060 960
expect hidden angerFX
wait 1.1
expect markers correct 1
release 0
release 1
wait 3.2
expect scene NextLevel
