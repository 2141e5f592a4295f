# The friend with the empty plate is the hungry one and takes the cookie.
open-level 11
wait 0.1
expect scene Level11
drag cookie lv11 0.6
expect markers correct 1
# onto the empty plate, eaten bite by bite, and the hungry face is a happy one
wait 0.3
expect position cookie 540 1045 2
expect animation cookie Eaten
expect animation lv11/face Fed
wait 1.8
expect sprite lv11/face lvdrop_kid_full
wait 1.1
expect scene NextLevel
