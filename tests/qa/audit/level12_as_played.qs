# Outside tester: only the "Player" paint counts; it vanishes and the ball turns green with the marker.
open-level 12
wait 0.1
expect scene Level12
drag ball redPaint
drag ball whitePaint
expect markers correct 0
drag ball yellowPaint
expect markers correct 1
expect sprite ball lvdrop_ball_green
wait 3.2
expect scene NextLevel
