# A pull sideways, one 30 degrees off straight down (in screen fractions) and a short one leave the
# carpet where it is.
open-level 62
wait 0.1
expect scene Level62
press carpet
move 240 700
release
press carpet
move 443 400
release
press carpet
move 540 560
release
wait 0.5
expect shown initial
expect hidden final
press carpet
move 560 400
release
expect shown final
wait 2.1
expect markers correct 1
wait 3.2
expect scene NextLevel
