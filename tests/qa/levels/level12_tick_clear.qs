# The tick stands well above the ball it turned green, not on it.
open-level 12
wait 0.1
drag ball yellowPaint 0.6
wait 0.6
expect sprite ball lvdrop_ball_green
expect position CorrectMarker 776 1285 3
