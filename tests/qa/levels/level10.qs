# Drag the OK button off the left edge: it is gone and the level is passed.
open-level 10
wait 0.1
expect scene Level10
tap ok
expect markers correct 0
drag ok 40 760 0.5
expect markers correct 1
wait 3.2
expect scene NextLevel
