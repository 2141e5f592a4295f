# An exactly leftward drag counts as +180 and does not stand the 9 on its head, nor does left and
# a little up; a new press measures from its own point, and left and a little down does.
open-level 61
wait 0.1
expect scene Level61
press nine
move 240 840
wait 1.5
move 240 850
wait 1.5
release
expect markers correct 0
press nine
move 240 830
release
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
