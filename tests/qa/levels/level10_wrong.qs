# Pushed too far right the button pops back to the middle and lets go of the finger; no marker.
open-level 10
wait 0.1
expect scene Level10
drag ok 1000 760 0.5
expect position ok 540 760
expect markers correct 0
expect markers wrong 0
press ok
move 700 760
move 900 760
expect position ok 540 760
release
drag ok 300 760 0.3
expect position ok 300 760
expect markers correct 0
drag ok 40 760 0.3
expect markers correct 1
wait 3.2
expect scene NextLevel
