# Drag the OK button off the left edge: it is gone and the level is passed.
open-level 10
wait 0.1
expect scene Level10
tap ok
expect markers correct 0
drag ok 40 760 0.5
expect markers correct 1
# pushed out far enough it leaves: off the left edge, spinning away smaller
wait 0.6
expect position ok -610 820 5
expect scale ok 0.6 0.6
wait 2.6
expect scene NextLevel
