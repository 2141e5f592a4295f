# Red and white paint change nothing; yellow still does.
open-level 12
wait 0.1
expect scene Level12
drag ball redPaint 0.6
expect sprite ball lvdrop_ball_blue
drag ball whitePaint 0.4
expect sprite ball lvdrop_ball_blue
expect markers correct 0
expect markers wrong 0
drag ball yellowPaint 0.4
expect sprite ball lvdrop_ball_green
expect markers correct 1
wait 3.2
expect scene NextLevel
