# The friend with the empty plate is the hungry one and takes the cookie.
open-level 11
wait 0.1
expect scene Level11
drag cookie lv11 0.6
expect markers correct 1
wait 3.2
expect scene NextLevel
