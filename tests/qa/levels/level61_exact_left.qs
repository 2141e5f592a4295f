# A 6 on screen is a 6: an exactly leftward drag stands the 9 on its head, and so does left and a
# little up. Too far up or too far down is no 6 yet; a new press measures from its own point.
open-level 61
wait 0.1
expect scene Level61
press nine
move 240 900
wait 0.5
release
press nine
move 240 780
wait 0.5
release
wait 1.1
expect markers correct 0
press nine
move 240 840
release
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
open-level 61
wait 0.1
expect scene Level61
press nine
move 240 850
release
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
# Swung round over the top, from straight up to the left, it turns over on the way.
open-level 61
wait 0.1
expect scene Level61
press nine
move 540 1140
move 330 1050
move 240 845
release
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
