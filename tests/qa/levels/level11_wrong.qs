# A friend who has just eaten sends the cookie back to the table; the cookie never leaves its area.
open-level 11
wait 0.1
expect scene Level11
press cookie
move 190 700
move eater
expect position cookie 540 530
move sleeper
release
expect position cookie 540 530
press cookie
move 540 100
expect position cookie 540 490
move 1070 600
expect position cookie 940 600
release
expect markers correct 0
expect markers wrong 0
expect scene Level11
drag cookie 540 700 0.3
drag cookie lv11 0.6
expect markers correct 1
wait 3.2
expect scene NextLevel
