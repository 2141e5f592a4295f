# Outside tester: too far up does not count; an exactly leftward drag turns the 9 over.
open-level 61
wait 0.1
expect scene Level61
press nine
move 240 900
release
wait 1.2
expect markers correct 0
press nine
move 240 840
release
wait 1.1
expect markers correct 1
wait 3.2
expect scene NextLevel
