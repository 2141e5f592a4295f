# 1.9 s on the flame, then away: the can is cold again and needs a fresh, unbroken 2 s.
open-level 68
wait 0.1
expect scene Level68
tap ocakBtn
press can
move ocakTrigger
wait 1.2
expect sprite can lvrace_can_hot
wait 0.6
move 540 400
expect sprite can lvrace_can_cold
expect hidden mouse
move ocakTrigger
wait 1.9
expect hidden mouse
wait 0.2
expect shown mouse
release
wait 1.6
expect markers correct 1
